// The bomb robot's explosion: knock-back and damage within the blast radius,
// the red smoke and the flying head, then the robot is finished.
#include "enemies/bomb_enemy.h"

namespace {
const char* const kSmokeTexture = "Assets/SmokeyBoi.dds";
const char* const kHeadMesh = "Assets/BombEnemyHead.mesh";
constexpr float kOutwardPush = 2.5f;
constexpr float kPlayerLift = 10.0f, kEnemyLift = 16.0f;

// The sideways push grows with distance while the lift is fixed: a target 4 units away along x
// gets 10 on x, and one straight above gets lift only.
glm::vec3 Push(const glm::vec3& from, const glm::vec3& to, float lift) {
  return {(to.x - from.x) * kOutwardPush, lift, (to.z - from.z) * kOutwardPush};
}
}  // namespace

void BombEnemy::Explode(Player& player, std::vector<Enemy*>& enemies, gpu::Device* gpuDevice,
                        SmokeEffects& smokeEffects, DebrisList& debris) {
  const glm::vec3 at = body->position;
  if (glm::length(player.body->position - at) <= kBlastRadius) {
    if (!player.frozen) player.body->velocity += Push(at, player.body->position, kPlayerLift);
    // Outside the frozen test: a frozen player is not pushed but still takes the damage.
    player.TakeDamage(kPlayerBlastDamage);
  }
  for (Enemy* other : enemies) {
    if (!other || other == this || other->Row().boss || !other->body) continue;
    if (glm::length(other->body->position - at) > kBlastRadius) continue;
    other->body->velocity += Push(at, other->body->position, kEnemyLift);
    other->TakeDamage(kEnemyBlastDamage, DamageMode::Plain, 0.0f);
  }
  // The smoke and head start from the hit sphere, while distances and pushes use the body, so
  // sphere 0 must exist; Setup adds it.
  const glm::vec3 center = GetHitSphere(0).center;
  smokeEffects.AddBurst(gpuDevice, kSmokeTexture, center, {1.0f, 0.0f, 0.0f}, false, false, true);
  auto* head = new DebrisBurst();
  head->Initialize(gpuDevice, kHeadMesh, center + glm::vec3(0.0f, 2.0f, 0.0f), glm::vec3(0.0f));
  debris.push_back(head);
  // Only a flag: when a bullet sets the bomb off, the combat rules still damage and mark this
  // robot after the call returns.
  dead = true;
}
