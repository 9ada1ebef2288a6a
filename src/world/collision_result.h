// The outcome of one pair test. The normal points from the first body (A) to
// the second (B); depth is how far they overlap along it; contacts are world
// points. A default-constructed result is the "no collision" value.
#pragma once

#include <limits>
#include <vector>
#include <glm/glm.hpp>

struct CollisionResult {
  bool colliding = false;
  glm::vec3 normal{0.0f, 0.0f, 1.0f};
  float depth = std::numeric_limits<float>::max();
  std::vector<glm::vec3> contacts;
};
