/*
 * Flies a camera from held keys in two steps: Move adds to the offsets and angles, and ComputeView
 * spends the offsets and rebuilds the matrix. A key therefore shows in viewMatrix only after the
 * next ComputeView.
 */
#include "scene/free_camera.h"

#include "input/input_state.h"
#include "platform/virtual_keys.h"

namespace {
constexpr float kSpeed = 15.0f;
constexpr float kTurnFactor = 0.3f;
constexpr float kLowestPitch = -0.3f, kHighestPitch = 0.5f;
}  // namespace

void FreeCamera::Move(const InputState& input, float dt) {
  namespace vk = platform::vk;
  // At a dt of 0.02 this is 0.3 units of travel, and 0.09 radians for a turn key.
  const float d = kSpeed * dt;
  if (input.IsKeyDown('W')) forward += d;
  if (input.IsKeyDown('S')) forward -= d;
  if (input.IsKeyDown('D')) strafe += d;
  if (input.IsKeyDown('A')) strafe -= d;
  if (input.IsKeyDown('X')) vertical += d;
  if (input.IsKeyDown(vk::Space)) vertical -= d;
  if (input.IsKeyDown(vk::Right)) yaw += kTurnFactor * d;
  if (input.IsKeyDown(vk::Left)) yaw -= kTurnFactor * d;
  if (input.IsKeyDown(vk::Up) && pitch >= kLowestPitch) pitch -= kTurnFactor * d;
  if (input.IsKeyDown(vk::Down) && pitch <= kHighestPitch) pitch += kTurnFactor * d;
}

void FreeCamera::ComputeView() {
  const xm::mat4 rotation = xm::RotationRollPitchYaw(pitch, yaw, 0.0f);
  const xm::vec3 look = xm::TransformCoord({0.0f, 0.0f, 1.0f}, rotation);
  // Turned by yaw alone, so strafing stays level however far the camera is pitched.
  const xm::vec3 right = xm::TransformCoord({1.0f, 0.0f, 0.0f}, xm::RotationY(yaw));
  const xm::vec3 up = xm::TransformCoord({0.0f, 1.0f, 0.0f}, rotation);
  position += strafe * right + forward * look + vertical * up;
  // Without this, the same movement would be added again at the next call.
  strafe = forward = vertical = 0.0f;
  viewMatrix = xm::LookToLH(position, look, up);
}
