/*
 * Tests how input becomes camera angles and walking, how the camera follows the player, and what
 * happens at the start and end of a player frame. The walking tests go through a fixture whose
 * Step turns the camera first and walks second, then returns the distance moved. The look tests
 * call Look directly with mouse counts or a stick; it takes the counts by reference and zeroes
 * them. The camera tests place a player, with or without a wall behind, and compare the eye with
 * positions worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "player/player_controller.h"
#include "world/physics_world.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A camera turned away from the axes, so a controller that ignored it would
// walk the wrong way.
Camera TurnedCamera(float yaw, float pitch = 0.0f) {
  // The tests read forward and left from the result, so Update runs once both angles are set.
  Camera camera;
  camera.yaw = yaw;
  camera.pitch = pitch;
  camera.Update(xm::mat4(1.0f));
  return camera;
}

// The camera's forward with its height dropped (not renormalised: walking
// diagonally blends it with `left` as it is).
glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
// Needs a vector that is not vertical: without its height a vertical one has length zero and
// cannot be normalised.
glm::vec3 Ground(const glm::vec3& v) { return glm::normalize(Flat(v)); }

// The tolerance is absolute. A full forward step is 20 / 60 = 0.333, so 1e-4 is a small fraction
// of it.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Controller : public ::testing::Test {
 protected:
  void SetUp() override {
    player.body->position = {0.0f, 1.0f, 0.0f};
    camera = TurnedCamera(0.6f, 0.4f);
  }
  // Positions add up over the calls of a test, so the result is the difference from the position
  // copied at the start. With no counts and a resting stick the camera keeps its angles, and the
  // directions a test took beforehand still hold.
  glm::vec3 Step(const MoveControls& controls) {
    const glm::vec3 before = player.body->position;
    TurnCamera(player, camera, mouseCounts, pad, kDt, 0.5f, false);
    WalkPlayer(player, camera, controls, kDt);
    return player.body->position - before;
  }

  Player player;
  Camera camera;
  MouseCounts mouseCounts;
  platform::GamePad::State pad;
};

TEST_F(Controller, KeysWalkRelativeToTheCamera) {
  const glm::vec3 f = Flat(camera.forward);
  const glm::vec3 l = camera.left;
  struct Case {
    const char* name;
    MoveControls keys;
    glm::vec3 direction;
    float speed;
  };
  // The flattened forward has length cos(0.4) = 0.92, so W+A leans slightly towards left instead
  // of splitting the angle evenly. With S+A the backward part enters at half weight and the
  // backward factor 0.65 sets the speed. In W+S+A the opposing keys cancel, which leaves a pure
  // sidestep at 0.75, or 15 units a second.
  const Case cases[] = {
      {"W", {.forward = true}, glm::normalize(f), 20.0f},
      {"S", {.back = true}, -glm::normalize(f), 20.0f * 0.65f},
      {"A", {.left = true}, glm::normalize(l), 20.0f * 0.75f},
      {"D", {.right = true}, -glm::normalize(l), 20.0f * 0.75f},
      {"W+A", {.forward = true, .left = true}, glm::normalize(f + l), 20.0f},
      {"W+D", {.forward = true, .right = true}, glm::normalize(f - l), 20.0f},
      {"S+A", {.left = true, .back = true}, glm::normalize(-0.5f * f + l), 20.0f * 0.65f},
      {"W+S+A", {.forward = true, .left = true, .back = true}, glm::normalize(l), 20.0f * 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 moved = Step(c.keys);
    ExpectNear(moved, c.direction * c.speed * kDt);
  }
}

TEST_F(Controller, WAndSTogetherCancelAndNothingHeldStands) {
  // Both calls give a zero direction. Normalising it would produce NaN, which fails the
  // comparison.
  ExpectNear(Step({.forward = true, .back = true}), glm::vec3(0.0f));
  ExpectNear(Step({}), glm::vec3(0.0f));
}

TEST_F(Controller, StickWalksLikeTheKeys) {
  const glm::vec3 f = Ground(camera.forward);
  // Half deflection still walks at the full 20: the stick gives a direction here, not a speed.
  ExpectNear(Step({.usePad = true, .stickY = 0.5f}), f * 20.0f * kDt);
  const glm::vec3 l = glm::normalize(camera.left);
  ExpectNear(Step({.usePad = true, .stickX = -1.0f}), l * 20.0f * 0.75f * kDt);
  ExpectNear(Step({.usePad = true, .stickX = 1.0f}), -l * 20.0f * 0.75f * kDt);
}

TEST_F(Controller, MudAndWebSlowTheWalkToFive) {
  player.inMud = true;
  ExpectNear(Step({.forward = true}), Ground(camera.forward) * 5.0f * kDt);
  // Cleared by hand because Step does not run FinishPlayerFrame, which resets the flag in a normal
  // frame.
  player.inMud = false;
  player.webbed = true;
  // The slow speed replaces 20 and the backward factor still applies: 5 * 0.65 = 3.25 units a
  // second.
  ExpectNear(Step({.back = true}), -Ground(camera.forward) * 5.0f * 0.65f * kDt);
}

TEST_F(Controller, FrozenPlayerNeitherWalksNorLooks) {
  player.frozen = true;
  mouseCounts.x = 30;
  const float yaw = camera.yaw;
  ExpectNear(Step({.forward = true}), glm::vec3(0.0f));
  EXPECT_EQ(camera.yaw, yaw);
  // The motion made while frozen is gone, not saved up for the thaw.
  player.frozen = false;
  // No new counts were set, so a turn here could come only from the 30 made while frozen.
  Step({});
  EXPECT_EQ(camera.yaw, yaw);
}

TEST_F(Controller, ModelTurnsToTheCameraDirection) {
  for (float yaw : {0.0f, 0.6f, -1.2f, 2.5f, -3.0f}) {
    SCOPED_TRACE(yaw);
    camera = TurnedCamera(yaw, 0.5f);
    Step({});
    // The model faces +z before rotation. The expected direction has no height, so the camera's
    // pitch of 0.5 must not tilt the model, and with no key held a standing player turns too.
    const glm::vec3 facing = xm::TransformNormal(glm::vec3(0, 0, 1), xm::mat4(player.body->renderRotation));
    ExpectNear(facing, Ground(camera.forward));
  }
}

// Every frame turns by its own counts: a steady motion turns steadily, and
// the same motion turns the same angle whatever the frame rate.
TEST(Look, EachFrameTurnsByItsOwnCountsWhateverTheFrameRate) {
  const float scale = 1.0f * 0.09f + 0.01f;
  const platform::GamePad::State pad;
  struct Case {
    int framesPerSecond;
    int countsPerFrame;
  };
  // 1200 counts a second to the right and 300 up, at four frame rates.
  for (const Case c : {Case{60, 20}, Case{30, 40}, Case{15, 80}, Case{14, 86}}) {
    SCOPED_TRACE(c.framesPerSecond);
    Camera camera;
    for (int frame = 0; frame < c.framesPerSecond; ++frame) {
      MouseCounts counts{c.countsPerFrame, -c.countsPerFrame / 4};
      Look(camera, counts, pad, 1.0f / static_cast<float>(c.framesPerSecond), 1.0f, false);
      EXPECT_EQ(counts.x, 0) << "the look takes the counts";
      ASSERT_NEAR(camera.yaw, static_cast<float>((frame + 1) * c.countsPerFrame) / 60.0f * scale, 1e-5f);
    }
    EXPECT_NEAR(camera.yaw, 1200.0f / 60.0f * scale, 0.01f * 1200.0f / 60.0f * scale);
    EXPECT_NEAR(camera.pitch, -300.0f / 60.0f * scale, 0.05f * 300.0f / 60.0f * scale);
  }
}

TEST(Look, PadControlIgnoresAndDropsTheMouseCounts) {
  Camera camera;
  MouseCounts counts{500, 500};
  const platform::GamePad::State pad;
  // The sticks rest, so a change of yaw would have to come from the mouse. Counts left standing
  // would turn the camera at once on a return to the mouse.
  Look(camera, counts, pad, 0.1f, 1.0f, true);
  EXPECT_EQ(camera.yaw, 0.0f);
  EXPECT_EQ(counts.x, 0);
  EXPECT_EQ(counts.y, 0);
}

TEST(Look, StickTurnsWithTheSensitivity) {
  MouseCounts counts;
  platform::GamePad::State pad;
  pad.thumbSticks.rightX = 0.5f;
  pad.thumbSticks.rightY = 0.25f;
  for (float sensitivity : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(sensitivity);
    Camera camera;
    Look(camera, counts, pad, 0.1f, sensitivity, true);
    // Sensitivity 0 still leaves a scale of 0.01, so the stick turns 0.02 radians in this step,
    // against 0.2 at sensitivity 1.
    const float scale = sensitivity * 0.09f + 0.01f;
    EXPECT_FLOAT_EQ(camera.yaw, 0.5f * 40 * 0.1f * scale);
    EXPECT_FLOAT_EQ(camera.pitch, -0.25f * 40 * 0.1f * scale);
  }
}

TEST(Look, PitchIsClampedAndYawIsNot) {
  Camera camera;
  const platform::GamePad::State pad;
  const float scale = 1.0f * 0.09f + 0.01f;
  // Unclamped, both angles would reach 600000 / 60 * 0.1 = 1000 radians. Yaw keeps that value
  // without wrapping.
  MouseCounts counts{600000, 600000};
  Look(camera, counts, pad, 1.0f, 1.0f, false);
  EXPECT_FLOAT_EQ(camera.pitch, 0.75f);
  EXPECT_FLOAT_EQ(camera.yaw, 600000.0f / 60.0f * scale);
  counts.y = -600000;
  Look(camera, counts, pad, 1.0f, 1.0f, false);
  EXPECT_FLOAT_EQ(camera.pitch, -0.75f);
}

TEST(PlayerCamera, FollowsFromBehindTheShoulder) {
  Player player;
  player.body->position = {10.0f, 1.0f, -4.0f};
  player.body->renderRotation = glm::mat3(xm::RotationY(0.8f));
  Camera camera;
  camera.yaw = 0.3f;
  FollowPlayer(camera, player);
  // The shoulder offset turns with the body (0.8) while the view direction follows the camera's
  // own yaw (0.3); different angles keep the two from being mixed up. The 2 units of height are
  // added in world space afterwards.
  const glm::vec3 shoulder = xm::TransformCoord(glm::vec3(-0.85f, 0.85f, 0.0f), PlayerWorld(player));
  const glm::vec3 target = shoulder + glm::vec3(0, 2, 0);
  EXPECT_NEAR(glm::distance(camera.position, target), 3.5f, 1e-4f);
  ExpectNear(camera.forward, glm::normalize(target - camera.position));
}

// Backed up to a wall (the arena's +z wall, inner face at z = 56.356), the
// camera comes in before the wall at once, then backs out gently once the
// player walks away.
TEST(PlayerCamera, ComesInBeforeAWallAndBacksOutGently) {
  PhysicsWorld physics;
  RigidbodyVolume wall(BodyKind::Box);
  // The centre lies one half extent behind the inner face: 61.356 - 5 = 56.356.
  wall.position = {2.5f, 10.0f, 61.356f};
  wall.box.halfExtents = {90.0f, 10.0f, 5.0f};
  wall.SyncVolumes();
  physics.AddBoundsBody(&wall);
  Player player;
  physics.AddObstacleBody(player.body.get());
  player.body->position = {0.0f, 1.0f, 54.0f};
  player.body->SyncVolumes();
  Camera camera;  // yaw 0: the eye sits on the +z side of the player
  KeepCameraClear(camera, player, physics, kDt);
  FollowPlayer(camera, player);
  const float face = 56.356f;
  // The eye keeps 0.3 off the wall, so 2.056 of the usual 3.5 remain. Along a line tilted by the
  // lift, the same depth allows 2.056 / cos(lift).
  const float straightBack = face - 0.3f - 54.0f;
  EXPECT_NEAR(camera.lift, 3.0f * kDt, 1e-5f) << "the eye starts to rise, 3 radians a second";
  EXPECT_NEAR(camera.distance, straightBack / std::cos(camera.lift), 1e-4f);
  EXPECT_LT(camera.position.z, face - 0.25f) << "the eye stays in front of the wall";
  ExpectNear(camera.forward, glm::vec3(0, -std::sin(camera.lift), -std::cos(camera.lift)));
  // One second at 3 radians a second is ample to reach the final lift of about 0.557, where the
  // distance is about 2.42.
  for (int frame = 0; frame < 60; ++frame) KeepCameraClear(camera, player, physics, kDt);
  // The straight way back is blocked by 1 - 2.056 / 3.5: the eye rises to
  // 1.35 times that and looks down from further away.
  EXPECT_NEAR(camera.lift, 1.35f * (1.0f - straightBack / 3.5f), 1e-4f);
  EXPECT_GT(camera.distance, straightBack + 0.3f);

  player.body->position.z = 30.0f;
  const float pulledIn = camera.distance;
  KeepCameraClear(camera, player, physics, 0.1f);
  // Backing out runs at 4 units a second, so 0.1 s adds 0.4; the frames below carry it up to the
  // limit of 3.5.
  EXPECT_NEAR(camera.distance, pulledIn + 0.4f, 1e-4f);
  for (int frame = 0; frame < 10; ++frame) KeepCameraClear(camera, player, physics, 0.1f);
  EXPECT_FLOAT_EQ(camera.distance, 3.5f);
  EXPECT_EQ(camera.lift, 0.0f) << "down again once the way is clear";
}

TEST(PlayerFrame, PicksTheWalkClipAimsAndLiftsTheBox) {
  Player player;
  // Empty clips are enough, since the checks compare pointers and play nothing.
  for (std::size_t slot = 0; slot < player_clips::Count; ++slot)
    player.clips.push_back(std::make_unique<AnimationClip>());
  player.fireCooldown = 0.1f;
  // Codes are clip slots as they stand: 6 (W and A) plays slot 6.
  BeginPlayerFrame(player, 6, 0.25f);
  EXPECT_EQ(player.walkClip, player.clips[6].get());
  EXPECT_FLOAT_EQ(player.fireCooldown, -0.15f);
  BeginPlayerFrame(player, 9, 0.25f);  // no such code: the clip stays
  EXPECT_EQ(player.walkClip, player.clips[6].get());
  EXPECT_FLOAT_EQ(player.fireCooldown, -0.15f);  // held once negative

  player.frozen = true;
  player.fireCooldown = 0.5f;
  // Frozen, the player keeps its walk clip despite the valid code 1, but the cooldown goes on
  // running.
  BeginPlayerFrame(player, 1, 0.25f);
  EXPECT_EQ(player.walkClip, player.clips[6].get());
  EXPECT_FLOAT_EQ(player.fireCooldown, 0.25f);

  const Camera camera = TurnedCamera(1.0f);
  player.inMud = true;
  player.body->box.center = {0, 1, 0};
  FinishPlayerFrame(player, camera);
  // The mud flag lasts one frame, so whatever slows the player has to set it again before the next
  // walk.
  EXPECT_FALSE(player.inMud);
  ExpectNear(player.body->direction, -camera.forward);
  EXPECT_FLOAT_EQ(player.body->box.center.y, 2.0f);
}

}  // namespace
