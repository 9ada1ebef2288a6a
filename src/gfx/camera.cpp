#include "gfx/camera.h"

namespace {
constexpr float kTargetHeight = 2.0f;
constexpr float kScreenNear = 0.001f, kScreenDepth = 10000.0f;
}  // namespace

xm::vec3 Camera::TargetOf(const xm::mat4& anchor) { return xm::vec3(anchor[3]) + xm::vec3(0.0f, kTargetHeight, 0.0f); }

xm::vec3 Camera::EyeDirection(float raise) const {
  return glm::normalize(xm::TransformCoord(reference, xm::RotationRollPitchYaw(-(pitch + raise), yaw, 0.0f)));
}

void Camera::Update(const xm::mat4& anchor) {
  anchorMatrix = anchor;
  const xm::vec3 target = TargetOf(anchor) + targetShift;
  const xm::vec3 eyeDirection = EyeDirection(lift);
  position = target + eyeDirection * distance;
  // From the angles alone, not from the eye's place: shots fly along it,
  // so it must not carry the rounding of where the player stood when the
  // frame was drawn or how far the eye backed out.
  forward = -eyeDirection;
  left = xm::vec3(-forward.z, 0.0f, forward.x);
  viewMatrix = xm::LookAtLH(position, target, xm::vec3(0.0f, 1.0f, 0.0f));
}

xm::mat4 FieldOfViewProjection(float fieldOfViewSetting, int screenWidth, int screenHeight) {
  const float degrees = 30.0f + 70.0f * fieldOfViewSetting;
  return xm::PerspectiveFovLH(glm::radians(degrees), static_cast<float>(screenWidth) / static_cast<float>(screenHeight),
                              kScreenNear, kScreenDepth);
}
