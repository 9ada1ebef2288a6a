/*
 * Applies the consequences of hits, kills and explosions. Sounds, sparks, smoke, debris and
 * pickups go into the lists CombatWorld refers to, while the player's counters and the robots'
 * health change in place. Nothing here marks a robot dead or pays points, so callers combine these
 * calls with their own payout.
 */
#include "enemies/combat_rewards.h"

#include "platform/random.h"

namespace combat {

float DamageBoost(const Player& player) { return player.damageBuffTime > 0.0f ? 1.5f : 1.0f; }

void PlaySound3D(const CombatWorld& world, const std::string& file, const glm::vec3& at) {
  PlayWorldSound(world.sounds, world.engine, file, at, world.volume, world.player.listener.get());
}

void AddSparks(const CombatWorld& world, const glm::vec3& at) {
  world.hitEffects.AddStatus(world.device, "Assets/SuperHit.dds", at, {1.0f, 0.65f, 0.0f}, false);
}

void AddHeadDebris(const CombatWorld& world, const glm::vec3& at) {
  auto* head = new DebrisBurst();
  head->Initialize(world.device, "Assets/MeleeEnemyHead.mesh", at, glm::vec3(0.0f));
  world.debris.push_back(head);
}

void RollDrop(const CombatWorld& world, const glm::vec3& at) {
  if (const std::optional<PickupKind> kind = RollPickupDrop())
    SpawnPickup(world.pickups, *kind, at, world.device);
}

// The remainder is 0 for one residue in `sides`: with 4, draws of 0, 4 and 8 succeed. `sides` must
// not be 0; 1 succeeds on every draw.
bool OneIn(int sides) { return platform::Rand() % sides == 0; }

// PayMeleeKill raises enemiesKilled itself instead of calling this, so a melee kill gives the gun
// in hand no credit.
void CountKill(Player& player) {
  ++player.enemiesKilled;
  if (player.currentWeapon) ++player.currentWeapon->kills;
}

void AddSmoke(const CombatWorld& world, const glm::vec3& at, bool fadeToGrey) {
  world.smokeEffects.AddBurst(world.device, "Assets/SmokeyBoi.dds", at, {1.0f, 0.0f, 0.0f}, false, false, fadeToGrey);
}

void PlayExplosion(const CombatWorld& world) {
  if (world.explosionSound) world.explosionSound->Play();
}

void Blast(const CombatWorld& world, const glm::vec3& at, const Enemy* spared, bool reachesPlayer) {
  constexpr float kRadius = 10.0f, kOutwardPush = 2.5f;
  constexpr float kPlayerLift = 12.0f, kEnemyLift = 16.0f;
  constexpr int32_t kPlayerDamage = 30;
  constexpr float kEnemyDamage = 10.0f;
  // The horizontal offset is not normalised, so the push grows with distance: 4 units away along x
  // gives 10, 10 units away gives 25. The lift is the same at every distance.
  const auto push = [&](const glm::vec3& to, float lift) {
    return glm::vec3{(to.x - at.x) * kOutwardPush, lift, (to.z - at.z) * kOutwardPush};
  };
  Player& player = world.player;
  if (reachesPlayer && glm::distance(player.body->position, at) <= kRadius) {
    player.TakeDamage(kPlayerDamage);
    player.body->AddVelocity(push(player.body->position, kPlayerLift));
  }
  for (Enemy* enemy : world.enemies) {
    // `spared` is matched by address; null, as the rockets pass, spares nobody.
    if (!enemy || enemy == spared || enemy->Row().boss || !enemy->body) continue;
    if (glm::distance(enemy->body->position, at) > kRadius) continue;
    enemy->body->AddVelocity(push(enemy->body->position, kEnemyLift));
    // Plain damage ignores the melee cooldown, so a robot struck a moment ago still loses the 10.
    enemy->TakeDamage(kEnemyDamage, DamageMode::Plain, world.volume);
  }
}

}  // namespace combat
