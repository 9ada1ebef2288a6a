// The debug fly camera, switched on with the O key: the keys fill three
// movement accumulators and turn it; the view computation then moves the
// position along the turned axes, empties the accumulators and rebuilds the
// view. Angles are radians, distances world units. Owned by the renderer.
#pragma once

#include "platform/xmath.h"

class InputState;

class FreeCamera {
 public:
  // W/S forward, D/A strafe, X/Space vertical, 15 units per second; the
  // arrows turn it at 0.3 of that. Pitch is tested before it changes, so it
  // may end one step past -0.3 or 0.5.
  void Move(const InputState& input, float dt);
  void ComputeView();

  xm::vec3 position{0.0f, 3.0f, -5.0f};
  float yaw = 0.0f;
  float pitch = 0.0f;
  float strafe = 0.0f;
  float forward = 0.0f;
  float vertical = 0.0f;
  xm::mat4 viewMatrix = xm::LookToLH({0.0f, 3.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
};
