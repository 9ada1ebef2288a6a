/*
 * Answers overlap, sweep and push-out questions about spheres and boxes. ClosestPointOnBox is the
 * base of the oriented-box overlap test, the box push-out and the box cast's touching case, which
 * all work from the gap between a sphere's centre and that point. The sweeps solve for a distance
 * along a direction. The two casts report a miss as a negative number, so callers must test the
 * sign before using the result.
 */
#include "world/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

glm::vec3 ClosestPointOnBox(const OrientedBox& box, const glm::vec3& point) {
  const glm::vec3 offset = point - box.center;
  glm::vec3 closest = box.center;
  for (int i = 0; i < 3; ++i) {
    // Column i of the orientation is box axis i. The dot product below is a distance only if the
    // axes have unit length, and the sum rebuilds the point only if they are perpendicular.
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
  // The contact distances are the roots of t*t + 2bt + c = 0. Two spheres of radius 1 closing
  // head-on from 5 apart give b = -5, c = 25 - 4 = 21 and a discriminant of 4, so first contact
  // comes at 5 - 2 = 3.
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return false;
  // The smaller root is negative when the spheres already overlap, so it is raised to 0.
  hitDistance = std::max(-b - std::sqrt(discriminant), 0.0f);
  return travel >= hitDistance;
}

glm::vec3 PushSphereOutOfBox(const Sphere& sphere, const OrientedBox& box) {
  const glm::vec3 closest = ClosestPointOnBox(box, sphere.center);
  const glm::vec3 gap = sphere.center - closest;
  const float distance = glm::length(gap);
  if (distance >= sphere.radius) return sphere.center;
  if (distance > 0.0f) return closest + gap * (sphere.radius / distance);
  // The centre is inside: leave through the face nearest to it.
  const glm::vec3 offset = sphere.center - box.center;
  int face = 0;
  float least = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float depth = box.halfExtents[i] - std::abs(glm::dot(offset, box.orientation[i]));
    if (depth < least) {
      least = depth;
      face = i;
    }
  }
  const glm::vec3 axis = box.orientation[face];
  // The push covers the depth to the face plus one radius, on the side the centre is already on.
  // With half extents (5, 1, 5), radius 0.5 and the centre at height 0.6, the depths are 5, 0.4
  // and 5, so it moves up 0.9 to 1.5, resting on the top face.
  return sphere.center + axis * (std::copysign(1.0f, glm::dot(offset, axis)) * (least + sphere.radius));
}

glm::vec3 PushSphereOutOfSphere(const Sphere& sphere, const Sphere& obstacle) {
  const glm::vec3 gap = sphere.center - obstacle.center;
  const float distance = glm::length(gap);
  const float reach = sphere.radius + obstacle.radius;
  if (distance >= reach) return sphere.center;
  const glm::vec3 away = distance > 0.0f ? gap / distance : glm::vec3(0.0f, 1.0f, 0.0f);
  return obstacle.center + away * reach;
}

float SphereCastToBox(const glm::vec3& origin, const glm::vec3& direction, float radius, const OrientedBox& box) {
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  const glm::vec3 offset = origin - box.center;
  bool insideBox = true;
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 axis = box.orientation[i];
    const float start = glm::dot(offset, axis);
    const float speed = glm::dot(direction, axis);
    const float half = box.halfExtents[i] + radius;
    insideBox = insideBox && std::abs(start) <= box.halfExtents[i];
    if (speed == 0.0f) {
      if (std::abs(start) > half) return -1.0f;  // running beside the slab, never into it
      continue;
    }
    // Distances at which the centre crosses the two faces of the grown slab. From -10 at speed 1
    // with half = 3 they are 7 and 13; a negative speed gives them in reverse, hence the swap.
    float in = (-half - start) / speed, out = (half - start) / speed;
    if (in > out) std::swap(in, out);
    enter = std::max(enter, in);
    leave = std::min(leave, out);
  }
  // A hit needs the centre inside all three slabs at once, so the latest entry must not come after
  // the earliest exit, and that exit must not lie behind the start.
  if (enter > leave || leave < 0.0f) return -1.0f;
  if (enter >= 0.0f) return enter;
  // Starting within the radius of the box: touching already, unless the
  // sweep heads away from it; from inside the box itself it passes through.
  if (insideBox) return -1.0f;
  return glm::dot(direction, origin - ClosestPointOnBox(box, origin)) < 0.0f ? 0.0f : -1.0f;
}

float SphereCastToSphere(const glm::vec3& origin, const glm::vec3& direction, float radius, const Sphere& target) {
  const float reach = target.radius + radius;
  const glm::vec3 m = origin - target.center;
  const float b = glm::dot(direction, m);
  const float c = glm::dot(m, m) - reach * reach;
  if (b > 0.0f || glm::dot(m, m) <= target.radius * target.radius) return -1.0f;  // moving away, or inside it
  if (c <= 0.0f) return 0.0f;  // within the radius already, heading in
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return -1.0f;
  return -b - std::sqrt(discriminant);
}
