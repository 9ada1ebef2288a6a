// The player's bullets against the robots: head and body spheres, the
// score, the kind's reaction, the damage and the payout of a kill.
#include "enemies/combat_rewards.h"
#include "enemies/target.h"
#include "platform/random.h"
#include "world/geometry.h"

namespace {

constexpr float kBulletReach = 4.5f;
constexpr float kHeadshotFactor = 1.3f;
constexpr float kStaggerSeconds = 0.5f;
constexpr int32_t kHeadsPerBullet = 2;
const std::string kVoiceFolder = "Assets/Audio/PlayerEffects/VoiceLines/";

// Drones fly and the boss has its own death; only the ground robots are paid
// when a bullet kills them.
bool IsGroundRobot(Enemy& enemy) {
  return dynamic_cast<Target*>(&enemy) != nullptr || dynamic_cast<BombEnemy*>(&enemy) != nullptr;
}

// A bomb goes off at once, a melee robot staggers; headshots and body hits
// alike.
void React(Enemy& enemy, const CombatWorld& world) {
  if (auto* bomb = dynamic_cast<BombEnemy*>(&enemy)) {
    bomb->Explode(world.player, world.enemies, world.device, world.smokeEffects, world.debris);
  } else if (auto* robot = dynamic_cast<Target*>(&enemy)) {
    robot->staggered = true;
    robot->staggerTimer = kStaggerSeconds;
  }
}

void Taunt(Enemy& enemy, const CombatWorld& world, const char* line) {
  if (dynamic_cast<Target*>(&enemy) && combat::OneIn(20))
    combat::PlaySound3D(world, std::string("Assets/Audio/EnemyEffects/VoiceLines/MeleeEnemy/") + line,
                        enemy.body->position);
}

float WeaponDamage(const Player& player) {
  return (player.currentWeapon ? player.currentWeapon->damage : 0.0f) * combat::DamageBoost(player);
}

void PayHeadshotKill(Enemy& enemy, const CombatWorld& world) {
  const glm::vec3 at = enemy.body->position;
  PlayWorldSound(world.sounds, world.engine, combat::kEnemyHitSound, at, world.volume);
  combat::AddHeadDebris(world, at);
  combat::RollDrop(world, at);
  world.player.AddGold(static_cast<int32_t>(static_cast<float>(enemy.reward) * 1.5f));
  world.player.AddPoints(100);
  ++world.player.headshotKills;
  combat::CountKill(world.player);
  enemy.MarkDead();
  const int line = platform::Rand() % 30;
  if (line < 2)
    PlayWorldSound(world.sounds, world.engine, kVoiceFolder + (line == 0 ? "AllThisScrap.wav" : "GotYou.wav"), at,
                   world.volume);
}

void PayBodyKill(Enemy& enemy, const CombatWorld& world) {
  const glm::vec3 at = enemy.body->position;
  combat::PlaySound3D(world, combat::kEnemyHitSound, at);
  combat::AddHeadDebris(world, at);
  combat::RollDrop(world, at);
  world.player.AddGold(static_cast<int32_t>(enemy.reward));
  world.player.AddPoints(50);
  ++world.player.bodyShotKills;
  combat::CountKill(world.player);
  enemy.MarkDead();
}

void Headshot(Bullet& bullet, Enemy& enemy, const CombatWorld& world) {
  if (++bullet.headHits >= kHeadsPerBullet) bullet.finished = true;
  world.player.AddPoints(15);
  ++world.player.headshotHits;
  combat::PlaySound3D(world, "Assets/Audio/EnemyEffects/Headshot.wav", enemy.body->position);
  Taunt(enemy, world, "AntennaTubes.wav");
  combat::AddSparks(world, bullet.body->position);
  React(enemy, world);
  enemy.TakeDamage(WeaponDamage(world.player) * kHeadshotFactor, DamageMode::Plain, world.volume);
  enemy.MarkHit();
  if (enemy.health <= 0.0f && IsGroundRobot(enemy)) PayHeadshotKill(enemy, world);
}

void BodyHit(Bullet& bullet, Enemy& enemy, const CombatWorld& world) {
  bullet.finished = true;
  world.player.AddPoints(10);
  ++world.player.bodyShotHits;
  Taunt(enemy, world, "InteriorSystems.wav");
  React(enemy, world);
  enemy.TakeDamage(WeaponDamage(world.player), DamageMode::Plain, world.volume);
  enemy.MarkHit();
  combat::AddSparks(world, bullet.body->position);
  PlayWorldSound(world.sounds, world.engine, combat::kEnemyHitSound, enemy.body->position, world.volume);
  if (enemy.health <= 0.0f && IsGroundRobot(enemy)) PayBodyKill(enemy, world);
}

}  // namespace

// The bullet's sphere swept along its velocity over one second of travel;
// the 4.5 unit gate before it keeps the reach short.
bool SweepReaches(const Bullet& bullet, const HitSphere& target) {
  float hitDistance = 0.0f;
  return SphereSweepHits(bullet.GetHitSphere(0), bullet.body->velocity, target, hitDistance);
}

void HitEnemiesWithBullet(Bullet& bullet, const CombatWorld& world) {
  if (!bullet.IsTagged(bullet_tags::Player) || !bullet.body) return;
  // The loop runs over a copy: an exploding bomb may not grow the list, but
  // the copy keeps the walk safe whatever a reaction does.
  const std::vector<Enemy*> enemies = world.enemies;
  // A headshot lets the loop go on, even the one that spends the bullet; a
  // body hit ends it.
  for (Enemy* enemy : enemies) {
    if (!enemy || !enemy->body || enemy->IsDead() || enemy->hitSpheres.empty()) continue;
    if (glm::distance(enemy->body->position, bullet.body->position) > kBulletReach) continue;
    if (SweepReaches(bullet, enemy->GetHitSphere(1))) {
      Headshot(bullet, *enemy, world);
    } else if (SweepReaches(bullet, enemy->GetHitSphere(0))) {
      BodyHit(bullet, *enemy, world);
      return;
    }
  }
}

void CombatBulletRules::HitEnemies(Bullet& bullet) { HitEnemiesWithBullet(bullet, world); }
