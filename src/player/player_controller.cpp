/*
 * Turns input into camera angles and player movement. Look adds to yaw and pitch from either the
 * mouse or the right stick; MoveDirection and MoveSpeed read the camera's vectors, so the walk
 * follows the view. WalkPlayer joins the two, moving the body's position directly and turning its
 * render rotation by FacingAngle.
 */
#include "player/player_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/window.h"

namespace {

constexpr float kWalkSpeed = 20.0f;
constexpr float kSlowSpeed = 5.0f;
constexpr float kBackwardFactor = 0.65f, kSidewaysFactor = 0.75f;
// Compared with the dot product of view and walk. With a level view, more than about 104 degrees
// apart counts as backwards, and from there down to about 70 degrees as sideways.
constexpr float kBackwardLimit = -0.25f, kForwardLimit = 0.35f;
constexpr float kPitchLimit = 0.75f;
constexpr float kStickLookRate = 40.0f;
// Each mouse count turns the camera as much as it did in one 60 fps frame.
constexpr float kMouseCountSeconds = 1.0f / 60.0f;
constexpr float kPi = 3.14159265358979f;

// The camera's forward on the ground: the player walks and turns in the
// plane, whatever the pitch.
glm::vec3 GroundForward(const Camera& camera) { return {camera.forward.x, 0.0f, camera.forward.z}; }

// Sensitivity 0 gives 0.01 and 1 gives 0.1, so the lowest setting still turns the camera.
float LookScale(float sensitivity) { return sensitivity * 0.09f + 0.01f; }

}  // namespace

MoveControls ReadMoveControls(const platform::GamePad::State& pad, bool gamePadControl) {
  MoveControls controls;
  controls.usePad = gamePadControl && pad.IsConnected();
  if (controls.usePad) {
    controls.stickX = pad.thumbSticks.leftX;
    controls.stickY = pad.thumbSticks.leftY;
    return controls;
  }
  controls.forward = platform::GetAsyncKeyState('W');
  controls.left = platform::GetAsyncKeyState('A');
  controls.back = platform::GetAsyncKeyState('S');
  controls.right = platform::GetAsyncKeyState('D');
  return controls;
}

glm::vec3 MoveDirection(const Camera& camera, const MoveControls& controls, float dt) {
  const glm::vec3 f = GroundForward(camera) * dt;
  const glm::vec3 l = camera.left * dt;
  glm::vec3 m(0.0f);
  if (controls.usePad) {
    if (controls.stickY > 0.0f) m += f * controls.stickY;
    if (controls.stickY < 0.0f) m = (m + f * controls.stickY) * 0.5f;
    if (controls.stickX != 0.0f) m -= l * controls.stickX;
  } else {
    if (controls.forward) m += f;
    // The halving comes before the sideways keys are added, so S with A leans sideways: with a
    // level view (-0.5, 1) normalises to about (-0.45, 0.89). MoveSpeed then sees -0.45 and picks
    // 20 x 0.65 = 13.
    if (controls.back) m = (m - f) * 0.5f;
    if (controls.left) m += l;
    if (controls.right) m -= l;
  }
  // Normalising cancels dt and the size of the stick's push, leaving only the direction. The zero
  // test avoids a division by zero when nothing is held or opposite keys cancel.
  const float length = glm::length(m);
  return length > 0.0f ? m / length : glm::vec3(0.0f);
}

float MoveSpeed(const Player& player, const Camera& camera, const glm::vec3& direction) {
  const float base = player.inMud || player.webbed ? kSlowSpeed : kWalkSpeed;
  // A zero direction gives 0 and so the sideways speed, which has no effect because WalkPlayer
  // multiplies it by that same zero direction.
  const float d = glm::dot(camera.forward, direction);
  if (d < kBackwardLimit) return base * kBackwardFactor;
  if (d > kBackwardLimit && d < kForwardLimit) return base * kSidewaysFactor;
  return base;
}

void Look(Camera& camera, MouseCounts& counts, const platform::GamePad::State& pad, float dt, float sensitivity,
          bool gamePadControl) {
  const float scale = LookScale(sensitivity);
  if (gamePadControl) {
    camera.yaw += pad.thumbSticks.rightX * kStickLookRate * dt * scale;
    camera.pitch -= pad.thumbSticks.rightY * kStickLookRate * dt * scale;
  } else {
    // A frame's counts already grow with its length: scaling them by dt as
    // well would turn faster the lower the frame rate.
    camera.yaw += static_cast<float>(counts.x) * kMouseCountSeconds * scale;
    camera.pitch += static_cast<float>(counts.y) * kMouseCountSeconds * scale;
  }
  counts = {};
  camera.pitch = std::clamp(camera.pitch, -kPitchLimit, kPitchLimit);
}

float FacingAngle(const Camera& camera) {
  const glm::vec3 ground = GroundForward(camera);
  const float length = glm::length(ground);
  if (length == 0.0f) return -kPi;
  const glm::vec3 back = -ground / length;
  // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp. acos
  // cannot tell left from right, so the cross product's y supplies the sign. The result lies
  // between -2 pi and 0; looking directly against the reference gives -pi.
  float angle = std::acos(std::clamp(glm::dot(back, camera.reference), -1.0f, 1.0f));
  if (glm::cross(back, camera.reference).y > 0.0f) angle = -angle;
  return angle - kPi;
}

void TurnCamera(const Player& player, Camera& camera, MouseCounts& mouseCounts, const platform::GamePad::State& pad,
                float dt, float sensitivity, bool gamePadControl) {
  if (player.frozen) {
    mouseCounts = {};  // motion made while frozen does not turn the camera once thawed
    return;
  }
  Look(camera, mouseCounts, pad, dt, sensitivity, gamePadControl);
}

void WalkPlayer(Player& player, const Camera& camera, const MoveControls& controls, float dt) {
  if (!player.body) return;
  const glm::vec3 direction = player.frozen ? glm::vec3(0.0f) : MoveDirection(camera, controls, dt);
  player.body->position += direction * (MoveSpeed(player, camera, direction) * dt);
  player.body->renderRotation = glm::mat3(xm::RotationY(FacingAngle(camera)));
}
