// GameObject: the per-frame update (countdown, phase, clip playback with
// wrap-around), clip slots and their limb table, hit-sphere clamping and
// Release, on generated clips and meshes.
#include <gtest/gtest.h>

#include <memory>

#include "common/case_names.h"
#include "platform/window.h"
#include "world/game_object.h"

namespace {

constexpr const char* kClipPath = "Assets/RobotMove.anim";

// Model and body exist from the start, so callers can set them up without creating them; only the
// clip pointer begins as null.
TEST(GameObjectTest, StartsEmptyWithAModelAndABodyOfKindNone) {
  GameObject object;
  ASSERT_NE(object.model, nullptr);
  ASSERT_NE(object.body, nullptr);
  EXPECT_EQ(object.body->kind, BodyKind::None);
  EXPECT_EQ(object.body->tag, nullptr);
  EXPECT_EQ(object.body->mass, 1.0f);
  EXPECT_EQ(object.currentClip, nullptr);
  EXPECT_TRUE(object.clips.empty() && object.hitSpheres.empty() && object.jointMatrices.empty());
  EXPECT_EQ(object.countdown, 0.0f);
  EXPECT_EQ(object.phase, 0.0f);
}

TEST(GameObjectTest, UpdateWithoutClipMovesOnlyCountdownAndPhase) {
  GameObject object;
  object.AddClip(kClipPath, 0);  // present but not current
  object.body->position = {1, 2, 3};
  object.Update(0.5f);
  object.Update(0.25f);
  // The countdown loses the frame time and runs on below zero: 0 - 0.5 - 0.25 = -0.75. The phase
  // gains 0.025 per call, whatever the time passed.
  EXPECT_FLOAT_EQ(object.countdown, -0.75f);
  EXPECT_FLOAT_EQ(object.phase, 0.05f);
  EXPECT_EQ(object.clips[0]->playbackTime, 0.0);
  // An empty palette shows that no pose was evaluated for a clip that is not current.
  EXPECT_TRUE(object.clips[0]->palette.empty());
  EXPECT_EQ(object.body->position, glm::vec3(1, 2, 3)) << "Update does not integrate the body";
}

TEST(GameObjectTest, PhaseIsOneAfterFortyUpdatesWhateverTheFrameTimes) {
  for (float dt : {0.0f, 1.0f / 60.0f, 0.1f, 3.0f}) {
    GameObject object;
    // The factor i % 3 mixes frames of zero, one and two times dt. Forty steps of 0.025 make 1 in
    // each case, so the phase counts updates and not seconds.
    for (int i = 0; i < 40; ++i) object.Update(dt * static_cast<float>(i % 3));
    EXPECT_NEAR(object.phase, 1.0f, 1e-5f) << "dt " << dt;
  }
}

// Playback starts at `start` durations and advances by `step` durations in one
// Update; a time past the end wraps back by whole durations, and a time
// exactly at the end stays there.
struct WrapCase {
  // Both times are fractions of the clip's duration, so the cases hold for a clip of any length.
  double start;
  double step;
  const char* what;
};
// GoogleTest finds this by argument-dependent lookup and prints the description in place of the
// raw bytes, so it has to stay in the namespace of WrapCase.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.what; }

class ClipWrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(ClipWrapTest, TimeWrapsBelowTheDuration) {
  GameObject object;
  object.AddClip(kClipPath, 0);
  AnimationClip& clip = *object.clips[0];
  // A clip that failed to load would make the wrap below meaningless, so the test stops here and
  // shows the load error.
  ASSERT_GT(clip.Duration(), 0.0) << clip.LoadError();
  ASSERT_GT(clip.JointCount(), 0u);
  // currentClip is a plain pointer into a slot that the object owns; it has to be set before
  // Update plays anything.
  object.currentClip = &clip;
  const double d = clip.Duration();
  const float dt = static_cast<float>(GetParam().step * d);
  clip.playbackTime = GetParam().start * d;
  // Adds the step after its rounding to float, as Update receives it. The unrounded double could
  // differ by more than the tolerance of 1e-9.
  double expected = clip.playbackTime + static_cast<double>(dt);
  while (expected > d) expected -= d;

  object.Update(dt);
  EXPECT_NEAR(clip.playbackTime, expected, 1e-9) << GetParam().what;
  // Because a time equal to the duration is kept, wrapping ends above zero and at most at the
  // duration, never at zero.
  EXPECT_GT(clip.playbackTime, 0.0);
  EXPECT_LE(clip.playbackTime, d);
  EXPECT_EQ(clip.palette.size(), clip.JointCount()) << "the pose is evaluated at the new time";
}

// Start and step add up to 0.25, 1.5, 3.75 and 8.2 durations, which wrap to 0.25, 0.5, 0.75 and
// 0.2. The last two need several subtractions, so wrapping only once would fail them.
INSTANTIATE_TEST_SUITE_P(GameObject, ClipWrapTest,
                         testing::Values(WrapCase{0.0, 0.25, "within the clip"},
                                         WrapCase{0.0, 1.5, "one wrap"},
                                         WrapCase{0.25, 3.5, "several durations in one step"},
                                         WrapCase{0.9, 7.3, "a long stall"}),
                         CaseNameFromWhat());

TEST(GameObjectTest, ClipTimeExactlyAtTheDurationStays) {
  GameObject object;
  object.AddClip(kClipPath, 0);
  AnimationClip& clip = *object.clips[0];
  object.currentClip = &clip;
  // An eighth is exact in binary, which lets the subtraction and the addition below cancel without
  // rounding. The assertion confirms it for this clip's duration.
  const float dt = 0.125f;
  clip.playbackTime = clip.Duration() - dt;
  ASSERT_EQ(clip.playbackTime + dt, clip.Duration()) << "the start must reach the end exactly";
  object.Update(dt);
  // The wrap must compare with greater than; with greater or equal the clip would jump to its
  // start here.
  EXPECT_EQ(clip.playbackTime, clip.Duration());
}

// Slots fill in order; the limb table always describes the clip added last.
TEST(GameObjectTest, AddClipFillsSlotsAndRebuildsTheLimbTable) {
  // The second argument of AddClip is the slot. The table follows the clip added last even though
  // no clip is current yet, so the order of the calls matters to whoever reads limbOfJoint.
  GameObject object;
  object.AddClip(kClipPath, 0);
  const std::size_t robotJoints = object.clips[0]->JointCount();
  EXPECT_EQ(object.limbOfJoint.size(), robotJoints);
  object.AddClip("Assets/Pistol_Idle.anim", 1);
  ASSERT_EQ(object.clips.size(), 2u);
  EXPECT_EQ(object.limbOfJoint.size(), object.clips[1]->JointCount());
  EXPECT_EQ(object.limbOfJoint[0], -1) << "joint 0 is the root";
  // A failed load still takes its slot and replaces the table with an empty one; the failure shows
  // only in LoadError.
  object.AddClip("Assets/no-such.anim", 2);
  ASSERT_EQ(object.clips.size(), 3u);
  EXPECT_FALSE(object.clips[2]->LoadError().empty());
  EXPECT_TRUE(object.limbOfJoint.empty()) << "an empty clip has no joints";
  object.currentClip = object.clips[2].get();
  object.Update(0.1f);  // an empty clip plays without effect
  EXPECT_TRUE(object.clips[2]->palette.empty());
}

TEST(GameObjectTest, ReplacingTheCurrentClipKeepsCurrentValid) {
  GameObject object;
  object.AddClip(kClipPath, 0);
  object.currentClip = object.clips[0].get();
  // Slot 0 holds the very clip that currentClip points to. The pointer has to follow the
  // replacement, or the Update below would play a clip that is no longer in the slot.
  object.AddClip("Assets/Pistol_Idle.anim", 0);
  EXPECT_EQ(object.currentClip, object.clips[0].get());
  object.Update(0.1f);
}

TEST(GameObjectTest, GetHitSphereClampsToTheFirstAndLast) {
  GameObject object;
  EXPECT_EQ(object.GetHitSphere(0).radius, 0.0f) << "no spheres: a zero sphere, not a crash";
  // Sphere i sits at height i with radius i + 1, so the radius names the sphere and the centre's y
  // must equal the radius minus 1.
  for (int i = 0; i < 5; ++i) object.AddHitSphere({0.0f, static_cast<float>(i), 0.0f}, 1.0f + static_cast<float>(i));
  const struct {
    int index;
    float radius;
  } cases[] = {{-1, 1.0f}, {-100, 1.0f}, {0, 1.0f}, {2, 3.0f}, {4, 5.0f}, {5, 5.0f}, {99, 5.0f}};
  // Index -100 gives the first sphere, radius 1, and 99 the last, radius 5; those between are
  // returned as they are.
  for (const auto& c : cases) {
    const HitSphere sphere = object.GetHitSphere(c.index);
    EXPECT_EQ(sphere.radius, c.radius) << "index " << c.index;
    EXPECT_EQ(sphere.center.y, c.radius - 1.0f) << "index " << c.index;
  }
}

// A released object differs from a new one: model and body are null and must not be dereferenced.
// A second Release has to cope with that, and LoadModel reports failure.
TEST(GameObjectTest, ReleaseFreesEverythingAndCanRepeat) {
  GameObject object;
  object.AddClip(kClipPath, 0);
  object.currentClip = object.clips[0].get();
  object.AddHitSphere({0, 1, 0}, 2.0f);
  object.Release();
  EXPECT_TRUE(object.clips.empty());
  EXPECT_EQ(object.currentClip, nullptr);
  EXPECT_TRUE(object.hitSpheres.empty());
  EXPECT_EQ(object.model, nullptr);
  EXPECT_EQ(object.body, nullptr);
  object.Release();
  EXPECT_FALSE(object.LoadModel("Assets/Tree.mesh", nullptr));
}

// Models on a real GL device through a hidden window: a generated mesh gets
// buffers, binds and is released; a missing one fails and binds nothing.
TEST(GameObjectTest, LoadModelOnADevice) {
  // Declared first so that it is destroyed last: locals go in reverse order, and the swap chain
  // and device were made from this window.
  const auto window = platform::Window::Create("Gearwrack", 64, 64);
  ASSERT_NE(window, nullptr);
  gpu::SwapChainDesc desc;
  desc.width = desc.height = 64;
  std::shared_ptr<gpu::SwapChain> swapChain;
  std::shared_ptr<gpu::Device> device;
  std::shared_ptr<gpu::DeviceContext> context;
  ASSERT_TRUE(gpu::CreateDeviceAndSwapChain(*window, desc, swapChain, device, context));

  GameObject tree;
  ASSERT_TRUE(tree.LoadModel("Assets/Tree.mesh", device.get()));
  EXPECT_TRUE(tree.model->HasBuffers());
  EXPECT_GT(tree.model->GetIndexCount(), 0u);
  tree.BindModel(context.get());
  tree.Release();
  EXPECT_EQ(tree.model, nullptr);

  GameObject missing;
  // The failed load leaves the model object in place without buffers, so it can still be queried,
  // and BindModel must accept it.
  EXPECT_FALSE(missing.LoadModel("Assets/no-such.mesh", device.get()));
  EXPECT_FALSE(missing.model->HasBuffers());
  missing.BindModel(context.get());
  missing.Release();
}

}  // namespace
