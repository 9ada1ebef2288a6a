#include <cmath>

#include "enemies/flying_enemy.h"
#include "enemies/target.h"
#include "enemies/wave_spawner.h"
#include "platform/random.h"

namespace {
const char* const kBombExplosion = "Assets/Audio/EnemyEffects/Bomb_Enemy_Explosion2.wav";

bool PositionLost(const Enemy& enemy) { return std::isnan(enemy.body->position.x) || std::isnan(enemy.body->position.z); }
}  // namespace

void WaveSpawner::Update(float dt, const WaveWorld& world, bool spawningSuspended) {
  if (ReleaseDue(spawningSuspended))
    ReleaseRobot(world);
  else
    spawnTimer += dt;
  RunEnemies(dt, world);
  enemyCount = static_cast<uint32_t>(enemies.size());
  DropFinishedSounds();
}

void WaveSpawner::RunEnemies(float dt, const WaveWorld& world) {
  RebuildNeighbours();
  std::size_t i = 0;
  while (i < enemies.size()) {
    Enemy& enemy = *enemies[i];
    if (GroundRobotKind(enemy) && !enemy.IsFrozen()) enemy.body->velocity += Steering(enemy, world) * dt;
    RunKindFrame(enemy, dt, world);
    if (enemy.IsDead()) {
      if (dynamic_cast<BombEnemy*>(&enemy))
        PlayWorldSound(sounds, world.engine, kBombExplosion, enemy.body->position, EffectsVolume());
      // The enemies after a removed one run next frame.
      return RemoveEnemy(i, world.physics);
    }
    if (PositionLost(enemy)) {
      ReplaceLostRobot(i, world.physics, world.engine);
      RebuildNeighbours();
      continue;  // index i now holds the next enemy
    }
    KeepAboveFloor(enemy);
    ++i;
  }
}

ShotWorld WaveSpawner::ShotsOf(const WaveWorld& world) {
  return {world.player, world.projectiles, device, world.physics, world.smokeEffects, sounds, world.engine,
          EffectsVolume()};
}

void WaveSpawner::RunKindFrame(Enemy& enemy, float dt, const WaveWorld& world) {
  if (auto* bomb = dynamic_cast<BombEnemy*>(&enemy)) {
    bomb->Think(dt, world.player, sounds, world.engine, enemies, world.smokeEffects, world.debris, EffectsVolume());
  } else if (auto* boss = dynamic_cast<Boss*>(&enemy)) {
    boss->Think(dt, ShotsOf(world), world.trees);
  } else if (auto* drone = dynamic_cast<Drone*>(&enemy)) {
    drone->Think(dt, ShotsOf(world));
  } else if (auto* robot = dynamic_cast<Target*>(&enemy)) {
    robot->Think(dt, world.player, sounds, world.engine);
  }
}

void WaveSpawner::ReplaceLostRobot(std::size_t index, PhysicsWorld& physics, platform::AudioEngine* engine) {
  const std::optional<RobotKind> kind = GroundRobotKind(*enemies[index]);
  RemoveEnemy(index, physics);
  if (!kind) return;
  const glm::vec3 spawnPoint = spawnPoints[static_cast<std::size_t>(platform::Rand() % 4)];
  AddRobot(CreateRobot(*kind, spawnPoint, engine), kReplacementMass, physics);
}

void WaveSpawner::KeepAboveFloor(Enemy& enemy) const {
  const float floor = GroundRobotKind(enemy) ? kGroundFloor : kAirFloor;
  if (enemy.body->position.y < floor) enemy.body->position.y = floor;
}
