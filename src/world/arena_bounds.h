// The arena's ground and its four walls: immovable boxes (mass 0, identity
// orientation) without a GameObject. The Game owns them for the life of a
// world; they must leave the PhysicsWorld before they are destroyed.
#pragma once

#include <array>
#include <memory>

#include "world/rigidbody.h"

class PhysicsWorld;

struct ArenaBounds {
  // Top face at y = 0, 124 by 124 units centred on the origin.
  std::unique_ptr<RigidbodyVolume> ground;
  // 0: +x, 1: -x, 2: +z, 3: -z; tagged "Bound".
  std::array<std::unique_ptr<RigidbodyVolume>, 4> walls;
};

// The walls' inner faces stand at +-kWallInnerFace on x and on z.
inline constexpr float kWallInnerFace = 56.356f;

// `position` moved in on x and z until a body `halfWidth` wide on each side
// clears the walls' inner faces; y is kept. The walls are only 20 units
// high, so this is what holds a body that got above them (carried up by a
// crowd or a drone) inside the arena.
glm::vec3 InsideWalls(const glm::vec3& position, float halfWidth);

// Builds the ground and the walls and adds them to the bounds list, ground
// first, then walls 0 to 3.
ArenaBounds CreateArenaBounds(PhysicsWorld& world);

// Takes the ground and the walls out of the bounds list; the caller then
// destroys `bounds`.
void RemoveArenaBounds(PhysicsWorld& world, const ArenaBounds& bounds);
