// The menus' preview table and its state: which objects each number draws
// and how each is framed, the arms' return to their idle clip when the shop alternates
// between the two arm previews, the spin angles, and the arms' animation
// with the gun following it, on the real preview objects.
#include <algorithm>
#include <cmath>

#include "renderer_session.h"

namespace {

void ExpectNear(const xm::vec3& actual, const xm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(PreviewTableTest, EachNumberNamesItsObjectsAndProgram) {
  using enum PreviewObject;
  struct Case {
    int number;
    std::vector<PreviewObject> objects;
    PreviewShading shading;
    int spinSlot;
  };
  const Case cases[] = {
      {0, {Pistol, Smg}, PreviewShading::Cel, -1}, {1, {Glock}, PreviewShading::Static, 0},
      {3, {Mp5}, PreviewShading::Static, 2},       {4, {Pistol, Smg}, PreviewShading::Cel, -1},
      {6, {AmmoPickup}, PreviewShading::Static, 4}, {7, {Pistol}, PreviewShading::Hologram, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const PreviewEntry entry = PreviewEntryFor(c.number);
    EXPECT_EQ(entry.objects, c.objects);
    EXPECT_EQ(entry.shading, c.shading);
    EXPECT_EQ(entry.spinSlot, c.spinSlot);
  }
  for (int number : {8, 9, 100, -1}) EXPECT_TRUE(PreviewEntryFor(number).objects.empty()) << number;
}

ModelVertex At(float x, float y, float z) {
  ModelVertex v{};
  v.position[0] = x;
  v.position[1] = y;
  v.position[2] = z;
  return v;
}

// A gun-like box, long on z and far from its origin, turned any way: its
// centre lands on the camera's target and every corner stays inside the
// view with a margin, whatever the window's shape; turned to its side it
// spans most of the window, not an end-on block.
TEST(PreviewTableTest, AModelIsCentredAndFillsTheViewAtEveryTurn) {
  std::vector<ModelVertex> box;
  for (float x : {4.9f, 5.1f})
    for (float y : {4.8f, 5.2f})
      for (float z : {2.0f, 8.0f}) box.push_back(At(x, y, z));
  const PreviewBounds bounds = BoundsOf(box);
  ExpectNear(bounds.center, {5, 5, 5});
  EXPECT_NEAR(bounds.radius, std::hypot(0.1f, 3.0f), 1e-4f);
  EXPECT_NEAR(bounds.halfHeight, 0.2f, 1e-4f);
  for (const float aspect : {700.0f / 500.0f, 500.0f / 300.0f}) {
    const xm::mat4 camera = xm::Multiply(PreviewView(), PreviewProjection(aspect));
    for (const float yaw : {0.0f, 1.1f, 1.5708f, 4.0f}) {
      SCOPED_TRACE(yaw);
      const xm::mat4 world = PreviewWorld(bounds, yaw, aspect);
      ExpectNear(xm::TransformCoord(bounds.center, world), {0, 1, 0});
      float reach = 0.0f;
      for (const ModelVertex& corner : box) {
        const xm::vec3 shown = xm::TransformCoord({corner.position[0], corner.position[1], corner.position[2]},
                                                  xm::Multiply(world, camera));
        EXPECT_LT(std::abs(shown.x), 0.95f);
        EXPECT_LT(std::abs(shown.y), 0.95f);
        reach = std::max({reach, std::abs(shown.x), std::abs(shown.y)});
      }
      if (yaw == 1.5708f) EXPECT_GT(reach, 0.75f) << "seen from the side it fills the window's width";
    }
  }
  const PreviewBounds none = BoundsOf({});
  EXPECT_FLOAT_EQ(none.radius, 1.0f) << "a model without vertices is framed as a unit cylinder";
  EXPECT_FLOAT_EQ(none.halfHeight, 1.0f);
}

// Alternating between the pause arms (0) and the shop's melee arms (4)
// resets both arm objects whenever the other one ran last; repeating one
// does not. The hologram (7) resets like 0.
TEST(PreviewTableTest, ArmClipsResetOnlyWhenTheOtherArmPreviewRanLast) {
  struct Step {
    int number;
    bool reset;
  };
  bool previewClipReset = false;
  const Step steps[] = {{0, false}, {0, false}, {4, true}, {4, false}, {0, true},
                        {4, true},  {7, true},  {7, false}, {2, false}, {4, true}};
  for (const Step& step : steps)
    EXPECT_EQ(ArmClipsReset(PreviewEntryFor(step.number).clipRule, previewClipReset), step.reset) << step.number;
}

// pi/200 per frame passes 360 after about 22,900 frames and drops back near 0.
TEST(PreviewTableTest, SpinWrapsAtThreeHundredSixty) {
  float angle = 0.0f;
  int frames = 0;
  float previous = angle;
  while (frames < 30000) {
    AdvanceSpin(angle);
    ++frames;
    if (angle < previous) break;
    previous = angle;
  }
  EXPECT_NEAR(frames, 22918, 100);
  EXPECT_GT(previous, 359.9f);
  EXPECT_LT(angle, 0.02f);
  EXPECT_GE(angle, 0.0f);
}

using RendererPreviews = RendererSession;

// A misspelt file name would only leave an object that draws nothing.
TEST_F(RendererPreviews, SceneAndPreviewObjectsLoadTheirFiles) {
  const Renderer& r = *renderer;
  for (const GameObject* object : {r.ground.get(), r.sky.get(), r.escapePods.get(), r.background.get(),
                                   r.pistolPreview.get(), r.smgPreview.get(), r.glockPreview.get(), r.m4Preview.get(),
                                   r.mp5Preview.get(), r.healthPickupPreview.get(), r.ammoPickupPreview.get()})
    EXPECT_TRUE(object->model->HasBuffers());
  for (const GameObject* animated : {r.pistolPreview.get(), r.smgPreview.get()}) {
    ASSERT_EQ(animated->clips.size(), 2u);
    for (const auto& clip : animated->clips) EXPECT_GT(clip->Duration(), 0.0) << clip->LoadError();
  }
}

void PlayMelee(GameObject& object) { object.currentClip = object.clips.at(1).get(); }

// Both arm objects play their melee clip before each draw; the draw either
// returns them to slot 0 or leaves them.
TEST_F(RendererPreviews, SwitchingBetweenTheArmPreviewsResetsBothClips) {
  GameObject& arms = *renderer->pistolPreview;
  GameObject& gun = *renderer->smgPreview;
  renderer->previewClipReset = false;
  struct Step {
    int number;
    size_t slotAfter;
  };
  for (const Step& step : {Step{0, 1}, Step{4, 0}, Step{4, 1}, Step{0, 0}, Step{0, 1}}) {
    PlayMelee(arms);
    PlayMelee(gun);
    renderer->RenderPreview(step.number, 0.016f);
    EXPECT_EQ(arms.currentClip, arms.clips[step.slotAfter].get()) << step.number;
    EXPECT_EQ(gun.currentClip, gun.clips[step.slotAfter].get()) << step.number;
  }
}

TEST_F(RendererPreviews, OnlyTheDrawnPreviewTurns) {
  const auto before = renderer->previewSpins;
  renderer->RenderPreview(2, 0.016f);  // the M4
  renderer->RenderPreview(2, 0.016f);
  for (size_t slot = 0; slot < before.size(); ++slot) {
    const float expected = before[slot] + (slot == 1 ? 2.0f * kSpinStep : 0.0f);
    EXPECT_FLOAT_EQ(renderer->previewSpins[slot], expected) << slot;
  }
}

// The arms' clip runs on by dt, wrapping at its end; the gun is posed at the
// arms' time by its own clip.
TEST_F(RendererPreviews, GunFollowsTheArmsClipTime) {
  for (GameObject* object : {renderer->pistolPreview.get(), renderer->smgPreview.get()})
    object->currentClip = object->clips.at(0).get();
  AnimationClip& arms = *renderer->pistolPreview->currentClip;
  AnimationClip& gun = *renderer->smgPreview->currentClip;
  ASSERT_GT(arms.Duration(), 0.0);
  ASSERT_GT(gun.JointCount(), 0u);
  arms.playbackTime = arms.Duration() - 0.05;
  gun.playbackTime = 0.0;
  renderer->AdvancePreviews(0.2f);
  EXPECT_NEAR(arms.playbackTime, 0.15, 1e-5);

  AnimationClip expected("Assets/SubMGunIdle.anim");
  expected.Evaluate(arms.playbackTime);
  EXPECT_EQ(gun.palette, expected.palette);
}

}  // namespace
