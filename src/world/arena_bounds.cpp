/*
 * Builds the arena's ground and walls as boxes of mass 0 and lends the PhysicsWorld raw pointers
 * to them, while the returned ArenaBounds keeps ownership.
 */
#include "world/arena_bounds.h"

#include <algorithm>

#include "world/physics_world.h"

namespace {

std::unique_ptr<RigidbodyVolume> StaticBox(const glm::vec3& position, const glm::vec3& halfExtents,
                                           const char* tag) {
  auto body = std::make_unique<RigidbodyVolume>(BodyKind::Box);
  body->position = position;
  body->box.halfExtents = halfExtents;
  body->mass = 0.0f;
  body->tag = tag;
  body->SyncVolumes();
  return body;
}

}  // namespace

ArenaBounds CreateArenaBounds(PhysicsWorld& world) {
  ArenaBounds bounds;
  bounds.ground = StaticBox({0.0f, -1.0f, 0.0f}, {62.0f, 1.0f, 62.0f}, nullptr);
  // A wall's inner face is its centre less its half thickness: 61.356 - 5 = 56.356, which is
  // kWallInnerFace, so the two must change together.
  bounds.walls[0] = StaticBox({61.356f, 10.0f, 2.5f}, {5.0f, 10.0f, 90.0f}, "Bound");
  bounds.walls[1] = StaticBox({-61.356f, 10.0f, 2.5f}, {5.0f, 10.0f, 90.0f}, "Bound");
  bounds.walls[2] = StaticBox({2.5f, 10.0f, 61.356f}, {90.0f, 10.0f, 5.0f}, "Bound");
  bounds.walls[3] = StaticBox({2.5f, 10.0f, -61.356f}, {90.0f, 10.0f, 5.0f}, "Bound");
  world.AddBoundsBody(bounds.ground.get());
  for (const auto& wall : bounds.walls) world.AddBoundsBody(wall.get());
  return bounds;
}

// With halfWidth 1 the reach is 55.356, so x = 60 becomes 55.356 and x = 10 stays. halfWidth must
// not exceed kWallInnerFace, or std::clamp gets a low bound above its high one.
glm::vec3 InsideWalls(const glm::vec3& position, float halfWidth) {
  const float reach = kWallInnerFace - halfWidth;
  return {std::clamp(position.x, -reach, reach), position.y, std::clamp(position.z, -reach, reach)};
}

void RemoveArenaBounds(PhysicsWorld& world, const ArenaBounds& bounds) {
  world.RemoveBoundsBody(bounds.ground.get());
  for (const auto& wall : bounds.walls) world.RemoveBoundsBody(wall.get());
}
