// The drones' guns: each kind's interval, aim spread and projectile.
#include "enemies/flying_enemy.h"
#include "platform/random.h"
#include "world/game_clock.h"

namespace {
constexpr float kShotSoundBoost = 1.25f;
constexpr float kShotBodyRadius = 1.1f;
const glm::vec3 kFlashColor{1.0f, 1.0f, 0.0f};
}  // namespace

const DroneTraits& TraitsOf(RobotKind kind) {
  static const DroneTraits laser{5000.0, 2.0f, bullet_tags::Sniper, "Assets/PlayerBullet.mesh", 0.0f};
  static const DroneTraits chainGun{400.0, 2.0f, bullet_tags::Sniper, "Assets/PlayerBullet.mesh", 0.0f};
  static const DroneTraits rocket{6000.0, 1.5f, bullet_tags::Rocket, "Assets/Sphere.mesh", 2.0f};
  if (kind == RobotKind::ChainGunDrone) return chainGun;
  return kind == RobotKind::RocketDrone ? rocket : laser;
}

// One statement per draw keeps the order of the draws fixed.
glm::vec3 DroneAimOffset(RobotKind kind) {
  switch (kind) {
    case RobotKind::ChainGunDrone: {
      const int x = platform::Rand() % 7;
      const int y = 2 + platform::Rand() % 4;
      const int z = platform::Rand() % 7;
      return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    case RobotKind::RocketDrone: {
      const int x = platform::Rand() % 9 - 3;
      const int z = platform::Rand() % 9 - 3;
      return {static_cast<float>(x), 0.0f, static_cast<float>(z)};
    }
    default:
      return {0.0f, 2.0f, 0.0f};  // the laser drone aims without spread
  }
}

// The decoy, while it runs, is aimed at exactly; the player with the kind's
// spread. The shot's velocity is proportional to the distance, so it
// arrives in about the same time from anywhere.
void Drone::Shoot(const ShotWorld& world) {
  const DroneTraits& traits = TraitsOf(Kind());
  const double now = game_clock::NowMs();
  if (now < lastShotTime + traits.shotIntervalMs) return;
  const Player& player = world.player;
  const bool atDecoy = player.decoyActive && player.decoy && player.decoy->body;
  const glm::vec3 aim = atDecoy ? ChasePoint(player) : player.body->position + DroneAimOffset(Kind());
  const glm::vec3 from = body->position;
  Bullet& shot = LaunchEnemyShot(world, traits.shotMesh, traits.aimScale * (aim - from), from, traits.shotTag,
                                 kShotSpeed);
  shootSound->instance->Stop(true);
  shootSound->PlayAt(from, world.volume * kShotSoundBoost, player.listener.get());
  lastShotTime = now;
  RigidbodyVolume& shotBody = *shot.body;
  shotBody.sphere.center = shotBody.position;
  shotBody.sphere.radius = kShotBodyRadius;
  shotBody.kind = BodyKind::Sphere;
  AddMuzzleFlash(world, shotBody.position, kFlashColor);
}
