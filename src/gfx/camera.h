// The third-person camera behind the player: the look angles the player
// controller turns, and the view it produces from the player's anchor.
//
// Angles are radians, distances world units. The view sits `distance` (3.5
// unless something in the way pulled it in) from the target point (2 units
// above the anchor, moved by `targetShift` when that point lies inside a
// wall), turned by yaw and the negated pitch plus `lift` (the eye raised
// while something behind the player pulls it in); forward and left are the
// directions the player controller walks along. The renderer owns the
// camera for the whole run.
#pragma once

#include "platform/xmath.h"

class Camera {
 public:
  // Stores the anchor (the player's shoulder, in world space) and rebuilds
  // the eye, forward, left and view from the current yaw and pitch.
  void Update(const xm::mat4& anchor);

  // The point the camera looks at for an anchor, and the unit direction from
  // it to the eye for the current yaw and the pitch raised by `raise`.
  static xm::vec3 TargetOf(const xm::mat4& anchor);
  xm::vec3 EyeDirection(float raise) const;

  static constexpr float kFullDistance = 3.5f;

  float yaw = 0.0f;
  float pitch = 0.0f;
  float distance = kFullDistance;
  float lift = 0.0f;
  xm::vec3 targetShift{0.0f};
  xm::vec3 forward{0.0f, 0.0f, 1.0f};
  xm::vec3 left{1.0f, 0.0f, 0.0f};
  xm::vec3 reference{0.0f, 0.0f, 1.0f};
  xm::vec3 position{0.0f};
  xm::mat4 anchorMatrix{1.0f};
  xm::mat4 viewMatrix{1.0f};
};

// Vertical angle 30 + 70 x setting degrees (setting 0..1 from the options
// page), near 0.001, far 10000, aspect width / height.
xm::mat4 FieldOfViewProjection(float fieldOfViewSetting, int screenWidth, int screenHeight);
