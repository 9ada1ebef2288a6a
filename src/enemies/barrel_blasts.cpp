/*
 * Tests a bullet's path against the explosive and freeze barrels and applies the blast of those it
 * reaches. HitBarrelsWithBullet drives it: Struck decides and takes the barrel's body out of the
 * physics lists, Explode or Burst acts on the player and the robots in range and marks the barrel
 * as spent, then sound and particles follow. The barrel's body object must outlive its removal
 * from physics, since the blast is centred on its position.
 */
#include "enemies/barrel_blasts.h"

#include "world/shot_hits.h"

namespace {

constexpr float kOutwardPush = 2.5f;
constexpr float kPlayerLift = 12.0f, kEnemyLift = 16.0f;

// The horizontal push grows with the offset, as it is not normalised: a target 2 units away along
// x gets 5 along x. The lift is the same at any distance.
glm::vec3 Push(const glm::vec3& from, const glm::vec3& to, float lift) {
  return {(to.x - from.x) * kOutwardPush, lift, (to.z - from.z) * kOutwardPush};
}

// An object without a body counts as out of reach; one exactly at the radius is hit.
bool WithinBlast(const GameObject& object, const glm::vec3& at) {
  return object.body && glm::distance(object.body->position, at) <= kBarrelBlastRadius;
}

// The robots a barrel reaches: every one but the spider boss.
template <class Effect>
void ForEachRobotWithin(const std::vector<Enemy*>& enemies, const glm::vec3& at, Effect effect) {
  for (Enemy* enemy : enemies)
    if (enemy && !enemy->Row().boss && WithinBlast(*enemy, at)) effect(*enemy);
}

void AddBurst(const CombatWorld& world, const char* texture, const glm::vec3& at, const glm::vec3& color,
              bool fadeToGrey) {
  world.smokeEffects.AddBurst(world.device, texture, at, color, false, false, fadeToGrey);
}

// A barrel the shot reaches is set off and its body leaves the physics
// lists at once, so nothing collides with it for the rest of the frame.
template <class Barrel>
bool Struck(Barrel& barrel, bool alreadyOff, const Bullet& bullet, PhysicsWorld& physics) {
  // The order matters: the body and sphere checks must come before GetHitSphere(0) is asked for.
  if (alreadyOff || !barrel.body || barrel.hitSpheres.empty() || !PathReachesSphere(bullet.Path(), barrel.GetHitSphere(0)))
    return false;
  physics.RemoveObstacleBody(barrel.body.get());
  physics.RemoveDynamicBody(barrel.body.get());
  return true;
}

}  // namespace

// Needs a barrel with a body, which Struck has checked. The pushes are added to the current
// velocities, so two barrels going off together add up.
void Explode(ExplosiveBarrel& barrel, Player& player, const std::vector<Enemy*>& enemies) {
  const glm::vec3 at = barrel.body->position;
  if (WithinBlast(player, at)) {
    player.TakeDamage(kBarrelPlayerDamage);
    player.body->velocity += Push(at, player.body->position, kPlayerLift);
  }
  ForEachRobotWithin(enemies, at, [&](Enemy& enemy) {
    enemy.body->velocity += Push(at, enemy.body->position, kEnemyLift);
    enemy.health -= kBarrelEnemyDamage;
  });
  // Struck is passed this flag, so a later bullet cannot set the barrel off again.
  barrel.exploded = true;
}

void Burst(FreezeBarrel& barrel, Player& player, const std::vector<Enemy*>& enemies) {
  const glm::vec3 at = barrel.body->position;
  if (WithinBlast(player, at)) player.frozen = true;
  ForEachRobotWithin(enemies, at, [](Enemy& enemy) { enemy.Freeze(); });
  barrel.burst = true;
}

bool HitBarrelsWithBullet(Bullet& bullet, const BarrelWorld& barrels, const CombatWorld& world) {
  if (!bullet.body || bullet.hitSpheres.empty()) return false;
  bool struck = false;
  // The loop does not stop at the first hit: one bullet sets off each barrel its path reaches, of
  // both kinds. A blast does not itself set off neighbouring barrels.
  for (ExplosiveBarrel* barrel : barrels.explosiveBarrels) {
    if (!Struck(*barrel, barrel->exploded, bullet, barrels.physics)) continue;
    Explode(*barrel, world.player, world.enemies);
    if (barrels.explosionSound) barrels.explosionSound->Play();
    AddBurst(world, "Assets/SmokeyBoi.dds", barrel->GetHitSphere(0).center, {1.0f, 0.0f, 0.0f}, false);
    struck = true;
  }
  for (FreezeBarrel* barrel : barrels.freezeBarrels) {
    if (!Struck(*barrel, barrel->burst, bullet, barrels.physics)) continue;
    Burst(*barrel, world.player, world.enemies);
    PlayWorldSound(barrels.barrelSounds, world.engine, kFreezeBarrelSound, barrel->body->position, world.volume,
                   world.player.listener.get());
    AddBurst(world, "Assets/SuperSnowflake.dds", barrel->GetHitSphere(0).center, {0.0f, 1.0f, 1.0f}, false);
    struck = true;
  }
  return struck;
}
