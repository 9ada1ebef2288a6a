/*
 * Prepares the spawner, opens each wave and takes enemies out of the game. StartNextWave only sets
 * the wave's size and counters, which the release code then works through; a boss wave also places
 * its boss at once.
 */
#include "enemies/wave_spawner.h"

#include <cstdlib>

#include "platform/clock.h"
#include "platform/random.h"
#include "world/world_lists.h"

namespace {
const char* const kNotTheseGuysAgain = "Assets/Audio/PlayerEffects/VoiceLines/NotTheseGuysAgain.wav";
constexpr float kWaveVoiceVolume = 0.7f;
}  // namespace

WaveSpawner::~WaveSpawner() {
  ReleaseObjects(enemies);
  sounds.clear();
}

void WaveSpawner::Initialize(gpu::Device* gpuDevice, const VolumeSettings& settings) {
  std::srand(static_cast<unsigned>(platform::CurrentTimeSeconds()));
  spawnPoints = {glm::vec3{-57.0f, 0.0f, 0.0f}, glm::vec3{-16.0f, 0.0f, -57.0f}, glm::vec3{36.78f, 0.0f, 57.0f},
                 glm::vec3{57.0f, 0.0f, -2.3f}};
  // Addresses are kept, not values, so later volume changes are heard.
  masterVolume = &settings.global;
  effectsVolume = &settings.effects;
  device = gpuDevice;
}

void WaveSpawner::StartNextWave(PhysicsWorld& physics, Player& player, platform::AudioEngine* engine) {
  ++waveNumber;
  if (IsBossWaveNumber(waveNumber)) return StartBossWave(physics, engine);
  // Wave 1 gets 3 or 4 robots, wave 2 gets 6 or 7.
  spawnLimit = static_cast<uint32_t>(platform::Rand() % 2) + waveNumber * 3;
  spawnedThisWave = 0;
  bossWave = false;
  // The draw happens every wave; the line only from the second wave on.
  if (platform::Rand() % 5 != 0 && waveNumber > 1)
    PlayWorldSound(sounds, engine, kNotTheseGuysAgain, player.body->position, kWaveVoiceVolume);
}

void WaveSpawner::DestroyAll(PhysicsWorld& physics) {
  while (!enemies.empty()) RemoveEnemy(0, physics);
}

void WaveSpawner::RemoveEnemy(std::size_t index, PhysicsWorld& physics) {
  const RigidbodyVolume* body = enemies[index]->body.get();
  // Robots are registered as enemy bodies and bosses as obstacles, so all three lists are cleared.
  // This must precede RemoveObject, which destroys the body they point to.
  physics.RemoveDynamicBody(body);
  physics.RemoveObstacleBody(body);
  physics.RemoveEnemyBody(body);
  RemoveObject(enemies, index);
}
