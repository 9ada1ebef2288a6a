// The death pass before the spawner's frame: the spider boss's kill is paid
// once, as soon as its health is gone (it stays in the list for its death
// clip), and a downed drone crashes near the ground.
#include "enemies/boss.h"
#include "enemies/combat_rewards.h"

namespace {

constexpr float kCrashHeight = 2.5f;

void PayBossKill(Boss& boss, const CombatWorld& world) {
  world.player.AddGold(static_cast<int32_t>(boss.reward));
  world.player.AddPoints(300);
  combat::CountKill(world.player);
  combat::PlayExplosion(world);
  combat::AddSmoke(world, boss.GetHitSphere(0).center, false);
  boss.deathPaid = true;
}

// Only a drone whose health is gone crashes: a living one climbs through the
// crash height on its way up from the spawn point.
bool Crashes(const Enemy& drone) {
  return drone.health <= 0.0f && (drone.body->position.y <= kCrashHeight || drone.dyingTimer <= 0.0f);
}

void Crash(Enemy& drone, const CombatWorld& world) {
  const glm::vec3 at = drone.body->position;
  PlayWorldSound(world.sounds, world.engine, combat::kEnemyHitSound, at, world.volume);
  combat::AddSmoke(world, drone.GetHitSphere(0).center, true);
  combat::RollDrop(world, at);
  world.player.AddGold(static_cast<int32_t>(static_cast<float>(drone.reward) * 1.5f));
  world.player.AddPoints(100);
  if (drone.downedByMelee) ++world.player.meleeKills;
  else ++world.player.headshotKills;
  combat::CountKill(world.player);
  combat::Blast(world, at, &drone, !drone.downedByMelee);
  drone.MarkDead();
}

}  // namespace

void RunDeathPass(const CombatWorld& world) {
  for (Enemy* enemy : world.enemies) {
    if (!enemy || !enemy->body || enemy->IsDead()) continue;
    if (enemy->Row().boss) {
      auto& boss = static_cast<Boss&>(*enemy);
      if (boss.health <= 0.0f && !boss.deathPaid) PayBossKill(boss, world);
    } else if (enemy->Row().flying && Crashes(*enemy)) {
      Crash(*enemy, world);
    }
  }
}
