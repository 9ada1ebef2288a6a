// The melee strike: robots close in front of the player take the melee
// damage (the robot's own cooldown spaces it out), are pushed away and pay
// when they fall. Drones and the boss die their own way and are paid by the
// death pass.
#include "enemies/combat_rewards.h"

namespace {

constexpr float kMeleeReach = 5.0f;
constexpr float kMeleeCone = 0.75f;  // cosine of the half angle in front of the player
constexpr float kMeleePush = 10.0f;

void PayMeleeKill(Enemy& enemy, const CombatWorld& world) {
  const glm::vec3 at = enemy.body->position;
  PlayWorldSound(world.sounds, world.engine, "Assets/Audio/EnemyEffects/Bomb_Enemy_Explosion2.wav", at, world.volume);
  combat::RollDrop(world, at);
  enemy.MarkDead();
  world.player.AddPoints(150);
  ++world.player.meleeKills;
  ++world.player.enemiesKilled;
  world.player.AddGold(static_cast<int32_t>(enemy.reward));
}

void Strike(Enemy& enemy, const glm::vec3& toEnemy, const CombatWorld& world) {
  Player& player = world.player;
  player.AddPoints(25);
  ++player.meleeHits;
  const bool wasUp = enemy.health > 0.0f;
  enemy.TakeDamage(player.meleeDamage * combat::DamageBoost(player), DamageMode::Melee, world.volume);
  if (wasUp && enemy.health <= 0.0f && enemy.Row().flying) enemy.downedByMelee = true;
  enemy.body->AddVelocity({toEnemy.x * kMeleePush, 0.0f, toEnemy.z * kMeleePush});
  if (enemy.health <= 0.0f && enemy.Row().ground) PayMeleeKill(enemy, world);
}

}  // namespace

void RunMeleePass(const CombatWorld& world) {
  Player& player = world.player;
  if (!player.actionClipPlaying || !player.body || glm::length(player.body->direction) == 0.0f) return;
  // The body keeps the camera's backward vector: the strike goes the other way.
  const glm::vec3 facing = -glm::normalize(player.body->direction);
  for (Enemy* enemy : world.enemies) {
    if (!enemy || !enemy->body || enemy->IsDead()) continue;
    const glm::vec3 offset = enemy->body->position - player.body->position;
    const float distance = glm::length(offset);
    if (distance >= kMeleeReach || distance == 0.0f) continue;
    const glm::vec3 toEnemy = offset / distance;
    if (glm::dot(toEnemy, facing) > kMeleeCone) Strike(*enemy, toEnemy, world);
  }
}
