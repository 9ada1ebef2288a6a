/*
 * Decides when a robot is due, draws its kind and spawn point, builds it and registers it with the
 * spawner and the physics. Timed releases and scripted spawns share CreateRobot and AddRobot, in
 * that order, because the body is shaped around the position that Setup gave it.
 */
#include "enemies/wave_spawner.h"

#include <algorithm>

#include "enemies/flying_enemy.h"
#include "enemies/target.h"
#include "platform/random.h"

namespace {
constexpr float kReleaseVoiceVolume = 1.0f;
const glm::vec3 kBoxHalfExtents{1.0f, 2.5f, 1.0f};
constexpr float kBodySphereRadius = 1.5f;

// Bomb 1 in 8; otherwise melee 2 in 3; otherwise a drone by a draw of 6.
RobotKind ChooseRobotKind() {
  if (platform::Rand() % 8 == 0) return RobotKind::Bomb;
  if (platform::Rand() % 3 != 0) return RobotKind::Melee;
  // Draw 0 is a rocket drone, 1 to 3 a laser drone, 4 and 5 a chain-gun drone. Of 144 releases, on
  // average 18 are bombs, 84 melee, 21 laser, 14 chain-gun and 7 rocket.
  const int drone = platform::Rand() % 6;
  if (drone == 0) return RobotKind::RocketDrone;
  return drone <= 3 ? RobotKind::LaserDrone : RobotKind::ChainGunDrone;
}

// The parameter pack is empty for the bomb robot, whose Setup is called without a wave number.
template <class Robot, class... Wave>
Enemy* SetUp(Robot* robot, gpu::Device* device, const glm::vec3& spawnPoint, Wave... waveNumber) {
  robot->Setup(device, robot->Row().mesh, spawnPoint, waveNumber...);
  return robot;
}

// A new robot of a released kind, set up at the spawn point for the wave.
Enemy* MakeRobot(RobotKind kind, gpu::Device* device, const glm::vec3& spawnPoint, platform::AudioEngine* engine,
                 uint32_t waveNumber) {
  switch (kind) {
    case RobotKind::Bomb: return SetUp(new BombEnemy(engine), device, spawnPoint);  // the same in every wave
    case RobotKind::Melee: return SetUp(new Target(engine), device, spawnPoint, waveNumber);
    case RobotKind::LaserDrone: return SetUp(new FlyingEnemy(engine), device, spawnPoint, waveNumber);
    case RobotKind::ChainGunDrone: return SetUp(new FlyingEnemyChainGun(engine), device, spawnPoint, waveNumber);
    case RobotKind::RocketDrone: return SetUp(new FlyingEnemyRocket(engine), device, spawnPoint, waveNumber);
    case RobotKind::SpiderBoss: break;  // AddSpiderBoss makes and registers the boss
  }
  // AddRobot dereferences its robot, so a boss must not get this far: ChooseRobotKind never draws
  // one and Spawn diverts it first.
  return nullptr;
}
}  // namespace

bool WaveSpawner::ReleaseDue(bool spawningSuspended) const {
  // Also true before the first wave, when bossWave starts set and the count is 0. In the second
  // boss wave the count is 2, so robots may follow.
  const bool firstBossAlone = bossWave && bossWaveCount <= 1;
  return spawnTimer > kReleaseInterval && spawnedThisWave < spawnLimit && !spawningSuspended && !firstBossAlone;
}

void WaveSpawner::ReleaseRobot(const WaveWorld& world) {
  const RobotKind kind = ChooseRobotKind();
  const glm::vec3 spawnPoint = spawnPoints[static_cast<std::size_t>(platform::Rand() % 4)];
  Enemy* robot = CreateRobot(kind, spawnPoint, world.engine);
  AddRobot(robot, RowOf(kind).ground ? kReleasedMass : 0.0f, world.physics);
  // The draw is taken only for kinds that have a line, so adding a line to a kind changes the
  // random sequence.
  if (const char* line = RowOf(kind).releaseVoice; line && platform::Rand() % 20 == 0)
    PlayWorldSound(sounds, world.engine, line, robot->body->position, kReleaseVoiceVolume);
  ++spawnedThisWave;
  spawnTimer = 0.0f;
}

Enemy* WaveSpawner::CreateRobot(RobotKind kind, const glm::vec3& spawnPoint, platform::AudioEngine* engine) {
  Enemy* robot = MakeRobot(kind, device, spawnPoint, engine, waveNumber);
  if (robot) robot->LoadKindClips();
  return robot;
}

Enemy& WaveSpawner::Spawn(RobotKind kind, float x, float z, PhysicsWorld& physics, platform::AudioEngine* engine) {
  const glm::vec3 at{x, 0.0f, z};
  // Before any boss wave the count is 0, and the floor of 1 gives the first boss's health, (1 + 6)
  // * 300 = 2100.
  if (kind == RobotKind::SpiderBoss) return AddSpiderBoss(physics, engine, at, std::max(bossWaveCount, 1u));
  Enemy* robot = CreateRobot(kind, at, engine);
  AddRobot(robot, RowOf(kind).ground ? kReleasedMass : 0.0f, physics);
  return *robot;
}

void WaveSpawner::AddRobot(Enemy* robot, float mass, PhysicsWorld& physics) {
  enemies.push_back(robot);
  ShapeBody(*robot, mass);
  // The physics lists get a pointer to a body the robot owns, so RemoveEnemy must take it out
  // before the robot is destroyed.
  physics.AddDynamicBody(robot->body.get());
  physics.AddEnemyBody(robot->body.get());
}

void WaveSpawner::ShapeBody(Enemy& enemy, float mass) {
  RigidbodyVolume& body = *enemy.body;
  body.mass = mass;
  // Both shapes are centred on the body's present position, so it must be set before this call.
  body.box.center = body.position;
  body.box.halfExtents = kBoxHalfExtents;
  body.sphere.center = body.position;
  body.sphere.radius = kBodySphereRadius;
  body.kind = BodyKind::Box;
}
