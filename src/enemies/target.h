// Target: the melee robot. Walks at the player (or the active decoy) and,
// within 4.5 units, strikes once a second for 3 health. Created, steered,
// updated and destroyed by the wave spawner, which loads its two clips
// (slot 0 attack, slot 1 walk) after Setup. Units as in Enemy; the strike
// clock is game-clock milliseconds (world/game_clock.h).
#pragma once

#include "enemies/enemy.h"
#include "enemies/enemy_sounds.h"

class Target : public Enemy {
 public:
  static constexpr std::size_t kAttackClip = 0, kWalkClip = 1;
  static constexpr float kReach = 4.5f;
  static constexpr double kStrikeIntervalMs = 1000.0;
  static constexpr int32_t kStrikeDamage = 3;

  explicit Target(platform::AudioEngine* engine) : Enemy(engine, RobotKind::Melee) {}

  // Health 25 * wave + 75, the mesh, the spawn position, the body and head
  // spheres and a random chase gain in [0.2, 1.0] (one draw). A mesh that
  // does not load leaves an invisible robot that still plays.
  bool Setup(gpu::Device* device, const std::string& meshPath, const glm::vec3& spawnPosition, uint32_t waveNumber);
  using Enemy::Setup;

  // One frame: freeze, timers, chase, range test, strike, flash, snow,
  // velocity clamp, spheres.
  void Think(float dt, Player& player, SoundList& sounds, platform::AudioEngine* engine);
  void RunFrame(float dt, const EnemyFrame& frame) override;
  // Strikes when a second has passed since the last strike; the active decoy
  // absorbs the strike.
  void Attack(Player& player, SoundList& sounds, platform::AudioEngine* engine);

  double lastAttackTime = 3.0;
  bool inAttackRange = false;
  bool voiceLinePlayed = false;
  bool staggered = false;
  float staggerTimer = 0.0f;

 private:
  void Chase(float dt, const glm::vec3& point);
  void TestRange(const Player& player, SoundList& sounds, platform::AudioEngine* engine);
  // The clip of slot, when the spawner loaded it.
  void UseClip(std::size_t slot);
  void FollowBody();
};
