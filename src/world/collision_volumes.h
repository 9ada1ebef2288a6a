// The two collision volumes a body carries, and the axis-aligned box game
// code uses for hurt boxes. World units; an OrientedBox's orientation rows are
// its local x, y and z axes (identity for every box the game makes).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

// Which volume of a body collides. None: integrated, never collides.
enum class BodyKind : int32_t { None = 0, Sphere = 2, Box = 3 };

struct Sphere {
  float radius = 0.0f;
  glm::vec3 center{0.0f};
};

struct OrientedBox {
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{1.0f};
  glm::mat3 orientation{1.0f};
};

struct AlignedBox {
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{1.0f};
};
