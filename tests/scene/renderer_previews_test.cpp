// The menus' preview table and its state: which objects each number draws
// and where, the arms' return to their idle clip when the shop alternates
// between the two arm previews, the spin angles, and the arms' animation
// with the gun following it, on the real preview objects.
#include <numbers>

#include "renderer_session.h"

namespace {

void ExpectNear(const xm::vec3& actual, const xm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(PreviewTableTest, EachNumberNamesItsObjectsProgramAndPlace) {
  using enum PreviewObject;
  struct Case {
    int number;
    std::vector<PreviewObject> objects;
    PreviewShading shading;
    int spinSlot;
    xm::vec3 origin;  // where the model's origin lands at spin 0
  };
  const Case cases[] = {
      {0, {Pistol, Smg}, PreviewShading::Cel, -1, {0, -45, 110}},
      {1, {Glock}, PreviewShading::Static, 0, {0, 0, 0}},
      {3, {Mp5}, PreviewShading::Static, 2, {0, 0, 15}},
      {4, {Pistol, Smg}, PreviewShading::Cel, -1, {0, -45, 110}},
      {6, {AmmoPickup}, PreviewShading::Static, 4, {0, 0.5f, -8}},
      {7, {Pistol}, PreviewShading::Hologram, -1, {0, -45, 110}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const PreviewEntry entry = PreviewEntryFor(c.number);
    EXPECT_EQ(entry.objects, c.objects);
    EXPECT_EQ(entry.shading, c.shading);
    EXPECT_EQ(entry.spinSlot, c.spinSlot);
    ExpectNear(xm::TransformCoord({0, 0, 0}, PreviewWorld(entry, 0.0f)), c.origin);
  }
  for (int number : {8, 9, 100, -1}) EXPECT_TRUE(PreviewEntryFor(number).objects.empty()) << number;
}

TEST(PreviewTableTest, ArmsAreTiltedAndPickupsSpinAboutTheirOwnAxis) {
  // The arms lean back by 0.436332 radians about X before they are moved.
  const xm::vec3 arms = xm::TransformNormal({0, 0, 1}, PreviewWorld(PreviewEntryFor(0), 0.0f));
  ExpectNear(arms, {0, std::sin(0.436332f), std::cos(0.436332f)});
  // A quarter turn of the health pickup takes +X to -Z about its own centre.
  const xm::mat4 turned = PreviewWorld(PreviewEntryFor(5), std::numbers::pi_v<float> / 2.0f);
  ExpectNear(xm::TransformCoord({1, 0, 0}, turned), {0, 0.5f, -9});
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
