// The player's bullets against the robots: head and body spheres, the
// score, the kind's reaction, the damage and the payout of a kill.
#include <algorithm>
#include <optional>

#include "enemies/combat_rewards.h"
#include "enemies/target.h"
#include "platform/random.h"
#include "world/shot_hits.h"

namespace {

constexpr float kHeadshotFactor = 1.3f;
constexpr float kStaggerSeconds = 0.5f;
constexpr int32_t kHeadsPerBullet = 2;
const std::string kVoiceFolder = "Assets/Audio/PlayerEffects/VoiceLines/";

// A bomb goes off at once, a melee robot staggers; headshots and body hits
// alike.
void React(Enemy& enemy, const CombatWorld& world) {
  if (enemy.Kind() == RobotKind::Bomb) {
    static_cast<BombEnemy&>(enemy).Explode(world.player, world.enemies, world.device, world.smokeEffects, world.debris);
  } else if (enemy.Kind() == RobotKind::Melee) {
    auto& robot = static_cast<Target&>(enemy);
    robot.staggered = true;
    robot.staggerTimer = kStaggerSeconds;
  }
}

void Taunt(Enemy& enemy, const CombatWorld& world, const char* line) {
  if (enemy.Row().tauntsWhenShot && combat::OneIn(20))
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
  if (enemy.health <= 0.0f && enemy.Row().ground) PayHeadshotKill(enemy, world);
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
  if (enemy.health <= 0.0f && enemy.Row().ground) PayBodyKill(enemy, world);
}

}  // namespace

namespace {

// A robot the bullet's path reaches this step, and how far along the path.
struct PathHit {
  Enemy* enemy;
  float distance;
  bool head;
};

// The head before the body, as the rules have it; the distance is that of
// the sphere the bullet strikes.
std::optional<PathHit> PathHitOn(Enemy& enemy, const ShotPath& path) {
  if (!enemy.body || enemy.IsDead() || enemy.hitSpheres.empty()) return std::nullopt;
  float distance = 0.0f;
  if (PathReachesSphere(path, enemy.GetHitSphere(1), distance)) return PathHit{&enemy, distance, true};
  if (PathReachesSphere(path, enemy.GetHitSphere(0), distance)) return PathHit{&enemy, distance, false};
  return std::nullopt;
}

}  // namespace

void HitEnemiesWithBullet(Bullet& bullet, const CombatWorld& world) {
  if (!bullet.IsTagged(bullet_tags::Player) || !bullet.body) return;
  const ShotPath path = bullet.Path();
  std::vector<PathHit> hits;
  for (Enemy* enemy : world.enemies)
    if (enemy)
      if (const std::optional<PathHit> hit = PathHitOn(*enemy, path)) hits.push_back(*hit);
  // The first robot along the path is hit first; a headshot lets the bullet
  // go on to the next, even the one that spends it, a body hit stops it.
  // Ties keep the list order.
  std::stable_sort(hits.begin(), hits.end(), [](const PathHit& a, const PathHit& b) { return a.distance < b.distance; });
  for (const PathHit& hit : hits) {
    if (hit.enemy->IsDead()) continue;  // a bomb's blast on the way may have killed it
    if (!hit.head) {
      BodyHit(bullet, *hit.enemy, world);
      return;
    }
    Headshot(bullet, *hit.enemy, world);
  }
}

void CombatBulletRules::HitEnemies(Bullet& bullet) { HitEnemiesWithBullet(bullet, world); }
