/*
 * Runs collision and motion for bodies it does not own. Step first collects colliding pairs into
 * three parallel arrays, then sets gravity, resolves impulses, integrates and last pushes overlaps
 * apart, so the later stages work on contacts measured before anything moved. Bodies reach the
 * pair tests through the bounds, obstacle and enemy lists and the player pointer, while the
 * dynamic list alone decides which get gravity and are integrated. SphereCast and ClearOfBodies
 * read just the bounds and obstacle lists and change no body.
 */
#include "world/physics_world.h"

#include <algorithm>
#include <cmath>

#include "world/collision.h"
#include "world/geometry.h"

namespace {

constexpr size_t kPairCapacity = 100;
constexpr float kBoundsGate = 70.0f;
// This gate and the next compare positions, not surfaces, so a pair whose volumes can touch at a
// greater distance would not be tested; larger bodies need a larger gate.
constexpr float kObstacleGate = 10.0f;
constexpr float kEnemyPlayerGate = 15.0f;

float DistanceBetween(const RigidbodyVolume& a, const RigidbodyVolume& b) {
  return glm::distance(a.position, b.position);
}

// Measured to the bound's box rather than its centre: the ground is 124 units
// across, and from its centre the arena's corners lie beyond the gate, where
// bodies would fall through the floor.
float DistanceToBound(const RigidbodyVolume& bound, const RigidbodyVolume& body) {
  return glm::distance(body.position, ClosestPointOnBox(bound.box, body.position));
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  pairA.reserve(kPairCapacity);
  pairB.reserve(kPairCapacity);
  pairResults.reserve(kPairCapacity);
}

void PhysicsWorld::RemoveDynamicBody(const RigidbodyVolume* body) { std::erase(dynamicBodies, body); }
void PhysicsWorld::RemoveObstacleBody(const RigidbodyVolume* body) { std::erase(obstacleBodies, body); }
void PhysicsWorld::RemoveBoundsBody(const RigidbodyVolume* body) { std::erase(boundsBodies, body); }
void PhysicsWorld::RemoveEnemyBody(const RigidbodyVolume* body) { std::erase(enemyBodies, body); }

bool PhysicsWorld::Holds(const RigidbodyVolume* body) const {
  const auto listed = [body](const std::vector<RigidbodyVolume*>& bodies) {
    return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
  };
  return body && (playerBody == body || listed(dynamicBodies) || listed(obstacleBodies) || listed(boundsBodies) ||
                   listed(enemyBodies));
}

float PhysicsWorld::SphereCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float radius,
                               const RigidbodyVolume* ignored) const {
  // Starting from maxDistance makes it the answer for a clear path and hides hits beyond it: with
  // a limit of 8, hits at 12 and 5 give 5, and a hit at 12 alone gives 8.
  float nearest = maxDistance;
  for (const auto* bodies : {&boundsBodies, &obstacleBodies}) {
    for (const RigidbodyVolume* body : *bodies) {
      if (body == ignored || !body->HasVolume()) continue;
      const float hit = body->kind == BodyKind::Box ? SphereCastToBox(origin, direction, radius, body->box)
                                                    : SphereCastToSphere(origin, direction, radius, body->sphere);
      if (hit >= 0.0f) nearest = std::min(nearest, hit);
    }
  }
  return nearest;
}

glm::vec3 PhysicsWorld::ClearOfBodies(const glm::vec3& point, float radius, const RigidbodyVolume* ignored) const {
  Sphere probe{radius, point};
  for (const auto* bodies : {&boundsBodies, &obstacleBodies}) {
    for (const RigidbodyVolume* body : *bodies) {
      if (body == ignored || !body->HasVolume()) continue;
      // The moved centre is what the next body is tested with, so the pushes build on each other
      // and the result can depend on list order.
      probe.center = body->kind == BodyKind::Box ? PushSphereOutOfBox(probe, body->box)
                                                 : PushSphereOutOfSphere(probe, body->sphere);
    }
  }
  return probe.center;
}

void PhysicsWorld::TestPair(RigidbodyVolume* a, RigidbodyVolume* b) {
  if (!a->HasVolume() || !b->HasVolume()) return;
  // The player is listed as an obstacle too, so both of its pair tests meet here.
  if ((a == playerBody && !b->collidesWithPlayer) || (b == playerBody && !a->collidesWithPlayer)) return;
  // The order of a and b must carry over into the arrays, because CorrectPositions moves a against
  // the result's normal and b along it.
  CollisionResult result = FindCollision(*a, *b);
  if (!result.colliding) return;
  pairA.push_back(a);
  pairB.push_back(b);
  pairResults.push_back(std::move(result));
}

// Each body of `bodies` against the player, then against every enemy, when
// `distance` puts them at most `gate` apart.
void PhysicsWorld::TestAgainstPlayerAndEnemies(const std::vector<RigidbodyVolume*>& bodies, float gate,
                                               Distance distance) {
  for (RigidbodyVolume* body : bodies) {
    if (playerBody && distance(*body, *playerBody) <= gate) TestPair(body, playerBody);
    for (RigidbodyVolume* enemy : enemyBodies)
      if (distance(*body, *enemy) <= gate) TestPair(body, enemy);
  }
}

void PhysicsWorld::ResolveImpulses() {
  // Solving one contact can upset another that shares a body, so the whole list is gone through
  // several times.
  for (int iteration = 0; iteration < impulseIterations; ++iteration) {
    for (size_t i = 0; i < pairResults.size(); ++i) {
      if (!pairA[i]->HasVolume() || !pairB[i]->HasVolume()) continue;
      const int contacts = static_cast<int>(pairResults[i].contacts.size());
      for (int c = 0; c < contacts; ++c) pairA[i]->ApplyImpulse(*pairB[i], pairResults[i], c);
    }
  }
}

void PhysicsWorld::CorrectPositions() {
  for (size_t i = 0; i < pairResults.size(); ++i) {
    RigidbodyVolume& a = *pairA[i];
    RigidbodyVolume& b = *pairB[i];
    if (!a.HasVolume() && !b.HasVolume()) continue;
    const float invA = a.InverseMass();
    const float invB = b.InverseMass();
    const float shared = invA + invB;
    // Two immovable bodies have nothing to take the push, and the division below would be by zero.
    if (shared == 0.0f) continue;
    // Overlap up to the slack is left alone. A depth of 0.11 less 0.01 leaves 0.1, of which the
    // share of 0.45 corrects 0.045; with inverse masses 0 and 1 the second body takes all of it.
    const float depth = std::max(pairResults[i].depth - penetrationSlack, 0.0f);
    const glm::vec3 correction = pairResults[i].normal * (depth / shared) * projectionShare;
    a.position -= correction * invA;
    b.position += correction * invB;
    // SphereCast and ClearOfBodies read the volumes, not the position, so the volumes must follow
    // the correction.
    a.SyncVolumes();
    b.SyncVolumes();
  }
}

void PhysicsWorld::Step(float dt) {
  // The arrays hold plain pointers from the last step, whose bodies may have been removed and
  // deleted since, so they are emptied before anything else.
  pairA.clear();
  pairB.clear();
  pairResults.clear();

  TestAgainstPlayerAndEnemies(boundsBodies, kBoundsGate, DistanceToBound);
  TestAgainstPlayerAndEnemies(obstacleBodies, kObstacleGate, DistanceBetween);
  if (playerBody)
    for (RigidbodyVolume* enemy : enemyBodies)
      if (DistanceBetween(*enemy, *playerBody) <= kEnemyPlayerGate) TestPair(enemy, playerBody);

  for (RigidbodyVolume* body : dynamicBodies)
    if (body->HasVolume()) body->ApplyForces();
  ResolveImpulses();
  // Bodies without a volume are integrated too, so their velocity still moves them and their
  // lifetime runs down.
  for (RigidbodyVolume* body : dynamicBodies) body->Update(dt);
  CorrectPositions();
}
