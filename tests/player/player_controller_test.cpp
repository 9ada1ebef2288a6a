#include <gtest/gtest.h>

#include <cmath>

#include "player/player_controller.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A camera turned away from the axes, so a controller that ignored it would
// walk the wrong way.
Camera TurnedCamera(float yaw, float pitch = 0.0f) {
  Camera camera;
  camera.yaw = yaw;
  camera.pitch = pitch;
  camera.Update(xm::mat4(1.0f));
  return camera;
}

// The camera's forward with its height dropped (not renormalised: walking
// diagonally blends it with `left` as it is).
glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
glm::vec3 Ground(const glm::vec3& v) { return glm::normalize(Flat(v)); }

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
  glm::vec3 Step(const MoveControls& controls) {
    const glm::vec3 before = player.body->position;
    MovePlayer(player, camera, controls, mouse, consumedMouse, pad, kDt, 0.5f, false);
    return player.body->position - before;
  }

  Player player;
  Camera camera;
  platform::MouseDeviceState mouse, consumedMouse;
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
  ExpectNear(Step({.forward = true, .back = true}), glm::vec3(0.0f));
  ExpectNear(Step({}), glm::vec3(0.0f));
}

TEST_F(Controller, StickWalksLikeTheKeys) {
  const glm::vec3 f = Ground(camera.forward);
  ExpectNear(Step({.usePad = true, .stickY = 0.5f}), f * 20.0f * kDt);
  const glm::vec3 l = glm::normalize(camera.left);
  ExpectNear(Step({.usePad = true, .stickX = -1.0f}), l * 20.0f * 0.75f * kDt);
  ExpectNear(Step({.usePad = true, .stickX = 1.0f}), -l * 20.0f * 0.75f * kDt);
}

TEST_F(Controller, MudAndWebSlowTheWalkToFive) {
  player.inMud = true;
  ExpectNear(Step({.forward = true}), Ground(camera.forward) * 5.0f * kDt);
  player.inMud = false;
  player.webbed = true;
  ExpectNear(Step({.back = true}), -Ground(camera.forward) * 5.0f * 0.65f * kDt);
}

TEST_F(Controller, FrozenPlayerNeitherWalksNorLooks) {
  player.frozen = true;
  mouse.lX = 30;
  consumedMouse.lX = 10;
  const float yaw = camera.yaw;
  ExpectNear(Step({.forward = true}), glm::vec3(0.0f));
  EXPECT_EQ(camera.yaw, yaw);
}

TEST_F(Controller, ModelTurnsToTheCameraDirection) {
  for (float yaw : {0.0f, 0.6f, -1.2f, 2.5f, -3.0f}) {
    SCOPED_TRACE(yaw);
    camera = TurnedCamera(yaw, 0.5f);
    Step({});
    const glm::vec3 facing = xm::TransformNormal(glm::vec3(0, 0, 1), xm::mat4(player.body->renderRotation));
    ExpectNear(facing, Ground(camera.forward));
  }
}

TEST(Look, MouseAppliesTheMotionConsumedLastAndCatchesUp) {
  Camera camera;
  platform::MouseDeviceState mouse, consumed;
  const platform::GamePad::State pad;
  const float scale = 1.0f * 0.09f + 0.01f;
  consumed.lX = 40;
  consumed.lY = -4;
  mouse.lX = 8;
  Look(camera, mouse, consumed, pad, 0.5f, 1.0f, false);
  EXPECT_FLOAT_EQ(camera.yaw, 40 * 0.5f * scale);
  EXPECT_FLOAT_EQ(camera.pitch, -4 * 0.5f * scale);
  EXPECT_EQ(consumed.lX, 8);
  // An unchanged reading turns nothing.
  Look(camera, mouse, consumed, pad, 0.5f, 1.0f, false);
  EXPECT_FLOAT_EQ(camera.yaw, 40 * 0.5f * scale);
}

TEST(Look, StickTurnsWithTheSensitivity) {
  platform::MouseDeviceState mouse, consumed;
  platform::GamePad::State pad;
  pad.thumbSticks.rightX = 0.5f;
  pad.thumbSticks.rightY = 0.25f;
  for (float sensitivity : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(sensitivity);
    Camera camera;
    Look(camera, mouse, consumed, pad, 0.1f, sensitivity, true);
    const float scale = sensitivity * 0.09f + 0.01f;
    EXPECT_FLOAT_EQ(camera.yaw, 0.5f * 40 * 0.1f * scale);
    EXPECT_FLOAT_EQ(camera.pitch, -0.25f * 40 * 0.1f * scale);
  }
}

TEST(Look, PitchIsClampedAndYawIsNot) {
  Camera camera;
  platform::MouseDeviceState mouse, consumed;
  const platform::GamePad::State pad;
  consumed.lX = 100000;
  consumed.lY = 100000;
  Look(camera, mouse, consumed, pad, 1.0f, 1.0f, false);
  EXPECT_FLOAT_EQ(camera.pitch, 0.75f);
  EXPECT_FLOAT_EQ(camera.yaw, 10000.0f);
  consumed.lY = -100000;
  Look(camera, mouse, consumed, pad, 1.0f, 1.0f, false);
  EXPECT_FLOAT_EQ(camera.pitch, -0.75f);
}

TEST(PlayerCamera, FollowsFromBehindTheShoulder) {
  Player player;
  player.body->position = {10.0f, 1.0f, -4.0f};
  player.body->renderRotation = glm::mat3(xm::RotationY(0.8f));
  Camera camera;
  camera.yaw = 0.3f;
  FollowPlayer(camera, player);
  const glm::vec3 shoulder = xm::TransformCoord(glm::vec3(-0.85f, 0.85f, 0.0f), PlayerWorld(player));
  const glm::vec3 target = shoulder + glm::vec3(0, 2, 0);
  EXPECT_NEAR(glm::distance(camera.position, target), 3.5f, 1e-4f);
  ExpectNear(camera.forward, glm::normalize(target - camera.position));
}

TEST(PlayerFrame, PicksTheWalkClipAimsAndLiftsTheBox) {
  Player player;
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
  BeginPlayerFrame(player, 1, 0.25f);
  EXPECT_EQ(player.walkClip, player.clips[6].get());
  EXPECT_FLOAT_EQ(player.fireCooldown, 0.25f);

  const Camera camera = TurnedCamera(1.0f);
  player.inMud = true;
  player.body->box.center = {0, 1, 0};
  FinishPlayerFrame(player, camera);
  EXPECT_FALSE(player.inMud);
  ExpectNear(player.body->direction, -camera.forward);
  EXPECT_FLOAT_EQ(player.body->box.center.y, 2.0f);
}

}  // namespace
