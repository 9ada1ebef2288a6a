// WaveSpawner: owns every enemy of a running game. It sizes each wave from
// its number, releases one robot every 0.35 s at one of four spawn points,
// steers the ground robots apart and around obstacles, runs each enemy's
// frame, and removes dead ones. It also owns the world-placed sounds enemy
// and combat code start (freed once they have finished playing).
//
// Units: world units and seconds. Ownership: `enemies` holds owning raw
// pointers and `sounds` owns its sounds; an enemy's body sits in the PhysicsWorld's dynamic and
// enemy lists from its release until the spawner takes it out, just before
// the enemy is destroyed. Pointers from GetEnemies go invalid at the next
// Update (a dead enemy is deleted there) and at DestroyAll. Initialize runs
// before the first Update; the device and the volume settings given to it
// must outlive the spawner. DestroyAll runs while the PhysicsWorld still
// exists; the destructor only frees what is left.
//
// Every random draw goes through platform::Rand in a fixed order, so a game
// seeded through Initialize (or std::srand) replays exactly.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "audio/volume_settings.h"
#include "enemies/bomb_enemy.h"
#include "enemies/boss.h"
#include "enemies/enemy_shots.h"
#include "enemies/enemy_sounds.h"
#include "enemies/neighbour_grid.h"
#include "world/barrels.h"
#include "world/physics_world.h"

// The parts of the game's world one spawner frame reads and writes.
struct WaveWorld {
  Player& player;
  const std::vector<GameObject*>& trees;
  const std::vector<ExplosiveBarrel*>& explosiveBarrels;
  const std::vector<FreezeBarrel*>& freezeBarrels;
  PhysicsWorld& physics;
  SmokeEffects& smokeEffects;
  DebrisList& debris;
  platform::AudioEngine* engine;
  std::vector<Bullet*>& projectiles;  // where the drones' and the boss's shots go
};

// Every third wave is a boss wave (waves count from 1).
inline constexpr uint32_t kBossWaveInterval = 3;
inline bool IsBossWaveNumber(uint32_t wave) { return wave != 0 && wave % kBossWaveInterval == 0; }

class WaveSpawner {
 public:
  static constexpr float kReleaseInterval = 0.35f;
  static constexpr float kGroundFloor = 2.0f;
  static constexpr float kAirFloor = 1.0f;
  static constexpr float kReleasedMass = 2.5f;
  static constexpr float kReplacementMass = 5.0f;

  WaveSpawner() = default;
  // Frees whatever DestroyAll left (nothing, when it ran) and every sound.
  ~WaveSpawner();
  WaveSpawner(const WaveSpawner&) = delete;
  WaveSpawner& operator=(const WaveSpawner&) = delete;

  // Seeds the random generator with platform::CurrentTimeSeconds, sets the
  // spawn points, the volume pointers and the device.
  void Initialize(gpu::Device* gpuDevice, const VolumeSettings& settings);
  // One playing frame: at most one release, then every enemy's steering and
  // frame, the removal of the first dead one, the floor, and the sound upkeep.
  // spawningSuspended is the game's between-waves flag.
  void Update(float dt, const WaveWorld& world, bool spawningSuspended);
  // One release at once, whatever the timer and the wave: a random kind at a
  // random spawn point (a drone's release leaves its slot empty until the
  // drones exist). The frame benchmark fills the arena with it.
  void ReleaseRobot(const WaveWorld& world);
  // Starts the next wave: its size, or a boss wave every third wave.
  void StartNextWave(PhysicsWorld& physics, Player& player, platform::AudioEngine* engine);
  // Takes every enemy's body out of the physics lists, then releases and
  // destroys the enemy, in list order; the list ends empty.
  void DestroyAll(PhysicsWorld& physics);
  // One enemy of kind made and registered as a release or a boss wave makes
  // it, standing at (x, z), outside the wave's count and without a voice
  // line (scripted sessions and bug reports). A scripted boss is at least
  // the first boss.
  Enemy& Spawn(RobotKind kind, float x, float z, PhysicsWorld& physics, platform::AudioEngine* engine);

  std::vector<Enemy*>& GetEnemies() { return enemies; }
  const std::vector<Enemy*>& GetEnemies() const { return enemies; }
  SoundList& GetSounds() { return sounds; }

  uint32_t GetWaveNumber() const { return waveNumber; }
  // As if `started` waves had been played, their boss waves among them: the
  // next StartNextWave opens wave started + 1. For scripted sessions.
  void SetWavesStarted(uint32_t started) {
    waveNumber = started;
    bossWaveCount = started / kBossWaveInterval;
  }
  uint32_t GetSpawnLimit() const { return spawnLimit; }
  uint32_t GetSpawnedThisWave() const { return spawnedThisWave; }
  uint32_t GetEnemyCount() const { return enemyCount; }
  bool IsBossWave() const { return bossWave; }
  const std::array<glm::vec3, 4>& GetSpawnPoints() const { return spawnPoints; }

  // The separation push of one enemy from the others (the last overlapping
  // neighbour in list order decides), at most separationGain long.
  glm::vec3 Separation(const Enemy& enemy) const;
  // The same push, with the neighbours looked up on a grid built from
  // `enemies` this frame.
  glm::vec3 Separation(const Enemy& enemy, const NeighbourGrid& grid) const;
  // The push away from every object within 8 units, at most avoidanceGain long.
  template <class Object>
  glm::vec3 Avoidance(const Enemy& enemy, const std::vector<Object*>& objects) const;

 private:
  bool ReleaseDue(bool spawningSuspended) const;
  void StartBossWave(PhysicsWorld& physics, platform::AudioEngine* engine);
  // The boss of the given boss wave (its health and chase gain grow with
  // it), standing at `at` (raised to height 3), with its clips, its heavy
  // body in the dynamic and obstacle lists, appended to `enemies`.
  Boss& AddSpiderBoss(PhysicsWorld& physics, platform::AudioEngine* engine, const glm::vec3& at,
                      uint32_t bossNumber);
  // A constructed and set-up robot of kind with its row's clips.
  Enemy* CreateRobot(RobotKind kind, const glm::vec3& spawnPoint, platform::AudioEngine* engine);
  // Appends the robot and gives its body the release settings and lists.
  void AddRobot(Enemy* robot, float mass, PhysicsWorld& physics);
  // Every enemy's body: the mass, a 2 x 5 x 2 box and a 1.5 sphere at its
  // position, colliding as the box.
  static void ShapeBody(Enemy& enemy, float mass);
  // Runs every enemy from the front; returns after removing a dead one.
  void RunEnemies(float dt, const WaveWorld& world);
  // What the drones and the boss shoot into.
  ShotWorld ShotsOf(const WaveWorld& world);
  glm::vec3 Steering(const Enemy& enemy, const WaveWorld& world) const;
  void RebuildNeighbours() { neighbours.Build(enemies, 2.0f * separationRadius); }
  // Removes the enemy at index, then puts a fresh one of its kind (ground
  // kinds only) at a random spawn point.
  void ReplaceLostRobot(std::size_t index, PhysicsWorld& physics, platform::AudioEngine* engine);
  void RemoveEnemy(std::size_t index, PhysicsWorld& physics);
  void KeepAboveFloor(Enemy& enemy) const;
  float EffectsVolume() const { return *masterVolume * *effectsVolume; }

  std::vector<Enemy*> enemies;
  NeighbourGrid neighbours;  // of `enemies`, rebuilt whenever RunEnemies starts or the list changes in it
  uint32_t spawnLimit = 3;
  uint32_t enemyCount = 0;
  float spawnTimer = 0.0f;
  float separationGain = 70.0f;
  float avoidanceGain = 20.0f;
  uint32_t waveNumber = 0;
  uint32_t bossWaveCount = 0;
  bool bossWave = true;  // blocks releases until the first wave starts
  const float* masterVolume = nullptr;
  const float* effectsVolume = nullptr;
  float separationRadius = 1.0f;
  float avoidanceRadius = 7.0f;
  std::array<glm::vec3, 4> spawnPoints{};
  gpu::Device* device = nullptr;
  uint32_t spawnedThisWave = 0;
  SoundList sounds;
};
