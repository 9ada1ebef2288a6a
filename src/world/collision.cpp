/*
 * Tests two bodies' volumes for overlap and reports the normal, depth and contacts. FindCollision
 * picks the test from the two kinds, and a sphere test returns the default result when it finds no
 * overlap or no direction to separate along. The mixed pair is worked out with the box as A, and
 * the reverse order reuses that.
 */
#include "world/collision.h"

#include <cmath>

#include "world/geometry.h"
#include "world/rigidbody.h"
#include "world/tolerance.h"

CollisionResult CollideSpheres(const Sphere& a, const Sphere& b) {
  CollisionResult result;
  const glm::vec3 d = b.center - a.center;
  const float reach = a.radius + b.radius;
  const float squared = glm::dot(d, d);
  // Spheres that just touch still collide, with depth 0. Coincident centres must leave here, since
  // the division by distance below would be by zero.
  if (squared - reach * reach > 0.0f || squared == 0.0f) return result;
  const float distance = std::sqrt(squared);
  result.colliding = true;
  result.normal = d / distance;
  result.depth = std::fabs(distance - reach) * 0.5f;
  result.contacts.push_back(a.center + result.normal * (a.radius - result.depth));
  return result;
}

CollisionResult CollideBoxSphere(const OrientedBox& a, const Sphere& b) {
  CollisionResult result;
  const glm::vec3 closest = ClosestPointOnBox(a, b.center);
  const glm::vec3 gap = closest - b.center;
  const float squared = glm::dot(gap, gap);
  if (squared > b.radius * b.radius) return result;
  if (physics::NearlyZero(squared)) {
    // The centre is inside the box: leave through the side the centre is on.
    if (physics::NearlyEqual(closest, a.center)) return result;
    result.normal = glm::normalize(closest - a.center);
  } else {
    result.normal = glm::normalize(b.center - closest);
  }
  // The sphere's deepest point. For a box face at x = 1 and a sphere of radius 1 centred at x =
  // 1.5, this is x = 0.5, giving depth 0.25 and a contact at x = 0.75.
  const glm::vec3 outside = b.center - result.normal * b.radius;
  result.colliding = true;
  result.depth = glm::length(closest - outside) * 0.5f;
  result.contacts.push_back(closest + (outside - closest) * 0.5f);
  return result;
}

CollisionResult CollideSphereBox(const Sphere& a, const OrientedBox& b) {
  CollisionResult result = CollideBoxSphere(b, a);
  // Depth and contact hold for either order; only the normal depends on which body is A.
  if (result.colliding) result.normal = -result.normal;
  return result;
}

CollisionResult FindCollision(const RigidbodyVolume& a, const RigidbodyVolume& b) {
  const bool aSphere = a.kind == BodyKind::Sphere, bSphere = b.kind == BodyKind::Sphere;
  const bool aBox = a.kind == BodyKind::Box, bBox = b.kind == BodyKind::Box;
  if (aSphere && bSphere) return CollideSpheres(a.sphere, b.sphere);
  if (aBox && bSphere) return CollideBoxSphere(a.box, b.sphere);
  if (aSphere && bBox) return CollideSphereBox(a.sphere, b.box);
  if (aBox && bBox) return CollideBoxes(a.box, b.box);
  return CollisionResult{};
}
