// The two cameras' views: the free camera flown from the key table (moves
// along its own turned axes, pitch limits tested before each step) and the
// player camera placed behind its anchor.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "gfx/camera.h"
#include "input/input_state.h"
#include "platform/virtual_keys.h"
#include "scene/free_camera.h"

namespace {

constexpr float kHalfTurnDt = std::numbers::pi_v<float> / 2.0f / 4.5f;  // turns by pi / 2

struct Frame {
  std::vector<uint8_t> keys;
  float dt;
};

void Play(FreeCamera& camera, const std::vector<Frame>& frames) {
  for (const Frame& frame : frames) {
    InputState input;
    for (uint8_t key : frame.keys) input.SetKey(key, 1);
    camera.Move(input, frame.dt);
  }
}

void ExpectNear(const xm::vec3& actual, const xm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The pitch is compared with its limit before it changes: from 0 in steps of
// 0.225 it stops at the first value past -0.3 or 0.5, one step beyond.
TEST(FreeCameraTest, PitchOvershootsItsLimitByOneStep) {
  struct Case {
    uint8_t key;
    float expectedPitch;
  };
  for (const Case& c : {Case{platform::vk::Up, -0.45f}, Case{platform::vk::Down, 0.675f}}) {
    FreeCamera camera;
    Play(camera, std::vector<Frame>(10, Frame{{c.key}, 0.05f}));
    EXPECT_NEAR(camera.pitch, c.expectedPitch, 1e-5f) << static_cast<int>(c.key);
  }
}

TEST(FreeCameraTest, ScriptedMovesPlaceTheView) {
  struct Case {
    const char* name;
    std::vector<Frame> frames;
    xm::vec3 position;
    xm::vec3 look;
  };
  const Case cases[] = {
      {"forward", {{{'W'}, 0.2f}}, {0, 3, -2}, {0, 0, 1}},
      {"back, then left and up", {{{'S'}, 0.2f}, {{'A', 'X'}, 0.1f}}, {-1.5f, 4.5f, -8}, {0, 0, 1}},
      {"W and S cancel, Space goes down", {{{'W', 'S', platform::vk::Space}, 0.2f}}, {0, 0, -5}, {0, 0, 1}},
      {"turned right, then forward", {{{platform::vk::Right}, kHalfTurnDt}, {{'W'}, 0.2f}}, {3, 3, -5}, {1, 0, 0}},
      {"turned right, then strafing right", {{{platform::vk::Right}, kHalfTurnDt}, {{'D'}, 0.2f}}, {0, 3, -8},
       {1, 0, 0}},
      {"turned left", {{{platform::vk::Left}, kHalfTurnDt}, {{'W'}, 0.2f}}, {-3, 3, -5}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeCamera camera;
    Play(camera, c.frames);
    camera.ComputeView();
    ExpectNear(camera.position, c.position);
    EXPECT_EQ(camera.strafe, 0.0f);
    EXPECT_EQ(camera.forward, 0.0f);
    EXPECT_EQ(camera.vertical, 0.0f);
    // Ten units along the look direction sit on the view axis.
    ExpectNear(xm::TransformCoord(c.position + 10.0f * c.look, camera.viewMatrix), {0, 0, 10});
  }
}

TEST(FreeCameraTest, PitchingDownTiltsTheViewAndItsUpVector) {
  FreeCamera camera;
  camera.pitch = std::numbers::pi_v<float> / 2.0f;  // straight down
  camera.forward = 2.0f;
  camera.vertical = 1.0f;
  camera.ComputeView();
  ExpectNear(camera.position, {0, 1, -4});  // forward is down, up is +Z
  ExpectNear(xm::TransformCoord({0, -9, -4}, camera.viewMatrix), {0, 0, 10});
}

// The eye sits 3.5 units from the target point, 2 above the anchor, on the
// side the yaw turns the reference direction to (a positive pitch raises
// it), and looks at the target.
TEST(CameraTest, ViewLooksAtTheTargetAboveTheAnchor) {
  struct Case {
    float yaw, pitch;
    xm::vec3 eye;
  };
  const float quarter = std::numbers::pi_v<float> / 2.0f;
  const Case cases[] = {{0, 0, {1, 3, 4.5f}},
                        {quarter, 0, {4.5f, 3, 1}},
                        {0, 0.5f, {1, 3 + 3.5f * std::sin(0.5f), 1 + 3.5f * std::cos(0.5f)}}};
  for (const Case& c : cases) {
    Camera camera;
    camera.yaw = c.yaw;
    camera.pitch = c.pitch;
    camera.Update(xm::Translation(1, 1, 1));
    const xm::vec3 target{1, 3, 1};
    ExpectNear(camera.position, c.eye);
    ExpectNear(xm::TransformCoord(target, camera.viewMatrix), {0, 0, 3.5f});
    ExpectNear(camera.forward, glm::normalize(target - camera.position));
    ExpectNear(camera.left, {-camera.forward.z, 0, camera.forward.x});
    EXPECT_EQ(camera.anchorMatrix, xm::Translation(1, 1, 1));
  }
}

}  // namespace
