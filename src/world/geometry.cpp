#include "world/geometry.h"

#include <algorithm>
#include <cmath>

glm::vec3 ClosestPointOnBox(const OrientedBox& box, const glm::vec3& point) {
  const glm::vec3 offset = point - box.center;
  glm::vec3 closest = box.center;
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 axis = box.orientation[i];
    const float along = std::clamp(glm::dot(offset, axis), -box.halfExtents[i], box.halfExtents[i]);
    closest += axis * along;
  }
  return closest;
}

bool SphereOverlapsBox(const Sphere& sphere, const OrientedBox& box) {
  const glm::vec3 gap = sphere.center - ClosestPointOnBox(box, sphere.center);
  return sphere.radius * sphere.radius > glm::dot(gap, gap);
}

bool SphereOverlapsAlignedBox(const Sphere& sphere, const AlignedBox& box) {
  const glm::vec3 clamped = glm::clamp(sphere.center, box.center - box.halfExtents, box.center + box.halfExtents);
  return sphere.radius > glm::length(sphere.center - clamped);
}

bool SphereTouchesAlignedBox(const Sphere& sphere, const AlignedBox& box) {
  const glm::vec3 low = box.center - box.halfExtents;
  const glm::vec3 high = box.center + box.halfExtents;
  float squared = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float c = sphere.center[i];
    if (c < low[i]) squared += (low[i] - c) * (low[i] - c);
    if (c > high[i]) squared += (c - high[i]) * (c - high[i]);
  }
  return sphere.radius * sphere.radius >= squared;
}

bool SphereSweepHits(const Sphere& moving, const glm::vec3& velocity, const Sphere& target, float& hitDistance) {
  const float reach = target.radius + moving.radius;
  const float travel = glm::length(velocity);
  const glm::vec3 m = moving.center - target.center;
  // With no velocity there is no direction to move along: b = 0 keeps the
  // test to "already overlapping" instead of dividing by zero.
  const float b = travel > 0.0f ? glm::dot(velocity / travel, m) : 0.0f;
  const float c = glm::dot(m, m) - reach * reach;
  if (c > 0.0f && b > 0.0f) return false;
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return false;
  hitDistance = std::max(-b - std::sqrt(discriminant), 0.0f);
  return travel >= hitDistance;
}
