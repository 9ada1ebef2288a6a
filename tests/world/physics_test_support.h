// Body constructors and a vector check shared by the physics tests.
#pragma once

#include <gtest/gtest.h>

#include "world/rigidbody.h"

// Position is set before SyncVolumes, so the collision volumes start where the body is. A mass of
// zero makes the body immovable.
inline RigidbodyVolume MakeBody(BodyKind kind, const glm::vec3& position, float mass) {
  RigidbodyVolume body(kind);
  body.position = position;
  body.mass = mass;
  body.SyncVolumes();
  return body;
}

// The size is set after the sync, directly on the volume, and only the box is given one.
inline RigidbodyVolume MakeBox(const glm::vec3& position, const glm::vec3& halfExtents, float mass) {
  RigidbodyVolume body = MakeBody(BodyKind::Box, position, mass);
  body.box.halfExtents = halfExtents;
  return body;
}

inline RigidbodyVolume MakeSphere(const glm::vec3& position, float radius, float mass) {
  RigidbodyVolume body = MakeBody(BodyKind::Sphere, position, mass);
  body.sphere.radius = radius;
  return body;
}

// The tolerance is absolute and applies to each component separately.
inline void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}
