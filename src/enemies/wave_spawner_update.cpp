/*
 * Advances the wave by one frame: a robot is released or the spawn timer runs, then the enemies
 * are steered, run and checked in list order. A death ends the pass early. An enemy whose position
 * became NaN is taken out, and a ground robot gets a successor of its kind at a spawn point.
 */
#include <cmath>

#include "enemies/enemy_frame.h"
#include "enemies/wave_spawner.h"
#include "platform/random.h"

namespace {
bool PositionLost(const Enemy& enemy) { return std::isnan(enemy.body->position.x) || std::isnan(enemy.body->position.z); }
}  // namespace

void WaveSpawner::Update(float dt, const WaveWorld& world, bool spawningSuspended) {
  // The timer gains no time in a frame that releases a robot.
  if (ReleaseDue(spawningSuspended))
    ReleaseRobot(world);
  else
    spawnTimer += dt;
  RunEnemies(dt, world);
  enemyCount = static_cast<uint32_t>(enemies.size());
  DropFinishedSounds(sounds);
}

void WaveSpawner::RunEnemies(float dt, const WaveWorld& world) {
  RebuildNeighbours();
  const ShotWorld shots = ShotsOf(world);
  const EnemyFrame frame{shots, world.trees, enemies, world.debris};
  std::size_t i = 0;
  while (i < enemies.size()) {
    Enemy& enemy = *enemies[i];
    if (enemy.Row().ground && !enemy.IsFrozen()) enemy.body->velocity += Steering(enemy, world) * dt;
    enemy.RunFrame(dt, frame);
    // Death is checked before a lost position, so a dead robot gets no replacement.
    if (enemy.IsDead()) {
      if (const char* sound = enemy.Row().deathSound)
        PlayWorldSound(sounds, world.engine, sound, enemy.body->position, EffectsVolume());
      // The enemies after a removed one run next frame.
      return RemoveEnemy(i, world.physics);
    }
    if (PositionLost(enemy)) {
      ReplaceLostRobot(i, world.physics, world.engine);
      // The grid hands out indices into enemies, which the removal shifted; Steering would
      // otherwise push away from the wrong robots.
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

void WaveSpawner::ReplaceLostRobot(std::size_t index, PhysicsWorld& physics, platform::AudioEngine* engine) {
  // Read before RemoveEnemy takes this entry out of the list.
  const RobotKind kind = enemies[index]->Kind();
  RemoveEnemy(index, physics);
  if (!RowOf(kind).ground) return;
  const glm::vec3 spawnPoint = spawnPoints[static_cast<std::size_t>(platform::Rand() % 4)];
  AddRobot(CreateRobot(kind, spawnPoint, engine), kReplacementMass, physics);
}

void WaveSpawner::KeepAboveFloor(Enemy& enemy) const {
  const float floor = enemy.Row().ground ? kGroundFloor : kAirFloor;
  if (enemy.body->position.y < floor) enemy.body->position.y = floor;
}
