#include "viewer_camera.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFieldOfViewY = 0.7f;  // radians
constexpr float kMargin = 1.08f;       // the sphere's radius over the picture's half size

}  // namespace

ViewerCamera FrameBounds(const ViewerBounds& bounds, float yaw, float pitch, int width, int height) {
  ViewerCamera camera;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const float fieldOfViewX = 2.0f * std::atan(std::tan(kFieldOfViewY * 0.5f) * aspect);
  const float radius = bounds.Radius();
  const float distance = radius * kMargin / std::sin(std::min(kFieldOfViewY, fieldOfViewX) * 0.5f);
  camera.direction = {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
  camera.position = bounds.Centre() - camera.direction * distance;
  // Looking at the centre, in double precision: a point one unit along the
  // direction from an eye millions of units out rounds back onto the eye.
  camera.view = xm::mat4(glm::lookAtLH(glm::dvec3(camera.position), glm::dvec3(bounds.Centre()), glm::dvec3(0, 1, 0)));
  const float nearPlane = std::max(distance - radius * 1.5f, distance * 0.01f);
  camera.projection = xm::PerspectiveFovLH(kFieldOfViewY, aspect, nearPlane, distance + radius * 1.5f);
  return camera;
}
