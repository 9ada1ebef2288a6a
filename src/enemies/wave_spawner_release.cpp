#include "enemies/wave_spawner.h"

#include <algorithm>

#include "enemies/flying_enemy.h"
#include "enemies/target.h"
#include "platform/random.h"

namespace {
const char* const kMeleeVoiceLine = "Assets/Audio/EnemyEffects/VoiceLines/MeleeEnemy/EnemyDetected.wav";
const char* const kDroneVoiceLine = "Assets/Audio/EnemyEffects/VoiceLines/FlyingEnemy/TargetSighted.wav";
constexpr float kReleaseVoiceVolume = 1.0f;
const glm::vec3 kBoxHalfExtents{1.0f, 2.5f, 1.0f};
constexpr float kBodySphereRadius = 1.5f;
constexpr uint32_t kReward = 10;

// Bomb 1 in 8; otherwise melee 2 in 3; otherwise a drone by a draw of 6.
RobotKind ChooseRobotKind() {
  if (platform::Rand() % 8 == 0) return RobotKind::Bomb;
  if (platform::Rand() % 3 != 0) return RobotKind::Melee;
  const int drone = platform::Rand() % 6;
  if (drone == 0) return RobotKind::RocketDrone;
  return drone <= 3 ? RobotKind::LaserDrone : RobotKind::ChainGunDrone;
}

bool IsGround(RobotKind kind) { return kind == RobotKind::Bomb || kind == RobotKind::Melee; }

Enemy* CreateBomb(gpu::Device* device, const glm::vec3& spawnPoint, platform::AudioEngine* engine) {
  auto* bomb = new BombEnemy(engine);
  bomb->Setup(device, "Assets/BombEnemy.mesh", spawnPoint);
  bomb->AddClip("Assets/BombEnemy.anim", 0);
  bomb->currentClip = bomb->clips[0].get();
  return bomb;
}

Enemy* CreateMelee(gpu::Device* device, const glm::vec3& spawnPoint, platform::AudioEngine* engine,
                   uint32_t waveNumber) {
  auto* robot = new Target(engine);
  robot->Setup(device, "Assets/RobotAttack.mesh", spawnPoint, waveNumber);
  robot->AddClip("Assets/RobotAttack.anim", Target::kAttackClip);
  robot->AddClip("Assets/RobotMove.anim", Target::kWalkClip);
  robot->currentClip = robot->clips[Target::kWalkClip].get();
  return robot;
}

template <class Kind>
Enemy* CreateDrone(DroneKind kind, gpu::Device* device, const glm::vec3& spawnPoint, platform::AudioEngine* engine,
                   uint32_t waveNumber) {
  auto* drone = new Kind(engine);
  drone->Setup(device, TraitsOf(kind).mesh, spawnPoint, waveNumber);
  drone->AddClip(TraitsOf(kind).clip, 0);
  drone->currentClip = drone->clips[0].get();
  return drone;
}
}  // namespace

std::optional<RobotKind> GroundRobotKind(const Enemy& enemy) {
  if (dynamic_cast<const BombEnemy*>(&enemy)) return RobotKind::Bomb;
  if (dynamic_cast<const Target*>(&enemy)) return RobotKind::Melee;
  return std::nullopt;
}

RobotKind KindOf(const Enemy& enemy) {
  if (const std::optional<RobotKind> ground = GroundRobotKind(enemy)) return *ground;
  if (const auto* drone = dynamic_cast<const Drone*>(&enemy)) {
    switch (drone->GetKind()) {
      case DroneKind::Laser: return RobotKind::LaserDrone;
      case DroneKind::ChainGun: return RobotKind::ChainGunDrone;
      case DroneKind::Rocket: return RobotKind::RocketDrone;
    }
  }
  return RobotKind::SpiderBoss;
}

bool WaveSpawner::ReleaseDue(bool spawningSuspended) const {
  const bool firstBossAlone = bossWave && bossWaveCount <= 1;
  return spawnTimer > kReleaseInterval && spawnedThisWave < spawnLimit && !spawningSuspended && !firstBossAlone;
}

void WaveSpawner::ReleaseRobot(const WaveWorld& world) {
  const RobotKind kind = ChooseRobotKind();
  const glm::vec3 spawnPoint = spawnPoints[static_cast<std::size_t>(platform::Rand() % 4)];
  Enemy* robot = CreateRobot(kind, spawnPoint, world.engine);
  AddRobot(robot, IsGround(kind) ? kReleasedMass : 0.0f, world.physics);
  if (kind != RobotKind::Bomb && platform::Rand() % 20 == 0) {
    const char* line = kind == RobotKind::Melee ? kMeleeVoiceLine : kDroneVoiceLine;
    PlayWorldSound(sounds, world.engine, line, robot->body->position, kReleaseVoiceVolume);
  }
  ++spawnedThisWave;
  spawnTimer = 0.0f;
}

Enemy* WaveSpawner::CreateRobot(RobotKind kind, const glm::vec3& spawnPoint, platform::AudioEngine* engine) {
  switch (kind) {
    case RobotKind::Bomb:
      return CreateBomb(device, spawnPoint, engine);
    case RobotKind::Melee:
      return CreateMelee(device, spawnPoint, engine, waveNumber);
    case RobotKind::LaserDrone:
      return CreateDrone<FlyingEnemy>(DroneKind::Laser, device, spawnPoint, engine, waveNumber);
    case RobotKind::ChainGunDrone:
      return CreateDrone<FlyingEnemyChainGun>(DroneKind::ChainGun, device, spawnPoint, engine, waveNumber);
    case RobotKind::RocketDrone:
      return CreateDrone<FlyingEnemyRocket>(DroneKind::Rocket, device, spawnPoint, engine, waveNumber);
    case RobotKind::SpiderBoss:
      break;  // AddSpiderBoss makes and registers the boss
  }
  return nullptr;
}

Enemy& WaveSpawner::Spawn(RobotKind kind, float x, float z, PhysicsWorld& physics, platform::AudioEngine* engine) {
  const glm::vec3 at{x, 0.0f, z};
  if (kind == RobotKind::SpiderBoss) return AddSpiderBoss(physics, engine, at, std::max(bossWaveCount, 1u));
  Enemy* robot = CreateRobot(kind, at, engine);
  AddRobot(robot, IsGround(kind) ? kReleasedMass : 0.0f, physics);
  return *robot;
}

void WaveSpawner::AddRobot(Enemy* robot, float mass, PhysicsWorld& physics) {
  enemies.push_back(robot);
  ShapeBody(*robot, mass);
  physics.AddDynamicBody(robot->body.get());
  physics.AddEnemyBody(robot->body.get());
}

void WaveSpawner::ShapeBody(Enemy& enemy, float mass) {
  RigidbodyVolume& body = *enemy.body;
  body.mass = mass;
  body.box.center = body.position;
  body.box.halfExtents = kBoxHalfExtents;
  body.sphere.center = body.position;
  body.sphere.radius = kBodySphereRadius;
  body.kind = BodyKind::Box;
  enemy.SetReward(kReward);
}
