// The world's bodies in four lists that say which pairs may collide, and the
// per-frame Step that finds contacts, resolves them with impulses, integrates
// the dynamic bodies and pushes overlapping bodies apart.
//
// Lists hold non-owning pointers; a body may sit in several. A body must be
// removed from every list it was added to before it is deleted. Only these
// pairs are ever tested: bounds against the player and the enemies, obstacles
// against the player and the enemies, enemies against the player (unless
// the enemy's body says it passes through the player), each within
// a distance gate: 70 units from a bound's box, 10 between an obstacle's and
// the other body's positions, 15 between an enemy's and the player's.
// Enemies never collide with each other; bullets (dynamic only) collide with
// nothing.
#pragma once

#include <vector>

#include "world/collision_result.h"
#include "world/rigidbody.h"

class PhysicsWorld {
 public:
  PhysicsWorld();

  // Bodies that get gravity and are integrated: the player, enemies, bullets.
  void AddDynamicBody(RigidbodyVolume* body) { dynamicBodies.push_back(body); }
  // The player, trees and barrels.
  void AddObstacleBody(RigidbodyVolume* body) { obstacleBodies.push_back(body); }
  // The ground and the arena walls.
  void AddBoundsBody(RigidbodyVolume* body) { boundsBodies.push_back(body); }
  void AddEnemyBody(RigidbodyVolume* body) { enemyBodies.push_back(body); }

  // Each removes every entry equal to `body`.
  void RemoveDynamicBody(const RigidbodyVolume* body);
  void RemoveObstacleBody(const RigidbodyVolume* body);
  void RemoveBoundsBody(const RigidbodyVolume* body);
  void RemoveEnemyBody(const RigidbodyVolume* body);

  // The player's body; null (the start value) leaves the player out of Step.
  void SetPlayer(RigidbodyVolume* body) { playerBody = body; }

  // True while any list or the player reference still points at `body`.
  bool Holds(const RigidbodyVolume* body) const;

  // How far a sphere of `radius` travels from `origin` along the unit
  // `direction` before it touches the ground, a wall or an obstacle other
  // than `ignored`; `maxDistance` when nothing stands in the way within it.
  // Bodies holding `origin` itself are passed through.
  float SphereCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float radius,
                   const RigidbodyVolume* ignored) const;

  // The point moved the shortest way out of each ground, wall and obstacle
  // body (other than `ignored`) that a sphere of `radius` around it reaches
  // into, one body after the other in list order.
  glm::vec3 ClearOfBodies(const glm::vec3& point, float radius, const RigidbodyVolume* ignored) const;

  // Advances the world by dt seconds: one detection, resolution and
  // integration. The game always steps by kStepSeconds (world/fixed_steps.h):
  // one step's positional correction takes back less than half of an
  // overlap, so a much longer step could carry a body so deep into a wall
  // that the box test picks the wall's thin axis and pushes it out beyond.
  void Step(float dt);

 private:
  void TestPair(RigidbodyVolume* a, RigidbodyVolume* b);
  using Distance = float (*)(const RigidbodyVolume& listed, const RigidbodyVolume& other);
  void TestAgainstPlayerAndEnemies(const std::vector<RigidbodyVolume*>& bodies, float gate, Distance distance);
  void ResolveImpulses();
  void CorrectPositions();

  std::vector<RigidbodyVolume*> dynamicBodies;
  std::vector<RigidbodyVolume*> obstacleBodies;
  std::vector<RigidbodyVolume*> boundsBodies;
  std::vector<RigidbodyVolume*> enemyBodies;
  RigidbodyVolume* playerBody = nullptr;

  // The pairs found this step: A, B and the result at the same index.
  std::vector<RigidbodyVolume*> pairA;
  std::vector<RigidbodyVolume*> pairB;
  std::vector<CollisionResult> pairResults;

  float projectionShare = 0.45f;
  float penetrationSlack = 0.01f;
  int impulseIterations = 5;
};
