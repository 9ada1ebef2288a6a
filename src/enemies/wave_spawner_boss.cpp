// Boss waves: the spider boss alone in the first, with a few robots after it
// in every later one.
#include "enemies/wave_spawner.h"
#include "platform/random.h"

namespace {
constexpr float kStartHeight = 3.0f;
constexpr float kBodyMass = 1000.0f;  // the robots' pushes barely move it
constexpr float kHitSphereRadius = 2.5f;
const glm::vec3 kHitSphereOffset{0.0f, 2.0f, 0.0f};
}  // namespace

void WaveSpawner::StartBossWave(PhysicsWorld& physics, platform::AudioEngine* engine) {
  ++bossWaveCount;
  AddSpiderBoss(physics, engine, glm::vec3(0.0f), bossWaveCount);
  ++spawnedThisWave;
  spawnTimer = 0.0f;
  bossWave = true;
  // The first boss fights alone; from the second on, the boss brings as many
  // robots as there have been boss waves, plus 0 to 2.
  if (bossWaveCount > 1) {
    spawnLimit = bossWaveCount + static_cast<uint32_t>(platform::Rand() % 3);
    spawnedThisWave = 0;
  }
}

Boss& WaveSpawner::AddSpiderBoss(PhysicsWorld& physics, platform::AudioEngine* engine, const glm::vec3& at,
                                 uint32_t bossNumber) {
  auto* boss = new Boss(engine);
  enemies.push_back(boss);
  boss->LoadModel(boss->Row().mesh, device);
  RigidbodyVolume& body = *boss->body;
  body.position = {at.x, kStartHeight, at.z};
  boss->maxHealth = (bossNumber + 6) * 300;
  boss->health = static_cast<float>(boss->maxHealth);
  boss->AddHitSphere(body.position + kHitSphereOffset, kHitSphereRadius);
  boss->speed = static_cast<float>(bossNumber) / 10.0f + 0.6f;
  boss->engaged = false;
  boss->attackPhase = BossPhase::Chase;
  boss->LoadKindClips();
  ShapeBody(*boss, kBodyMass);
  physics.AddDynamicBody(&body);
  physics.AddObstacleBody(&body);
  return *boss;
}
