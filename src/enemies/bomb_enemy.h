// BombEnemy: the bomb robot. Rolls at the player (or the active decoy),
// lights its fuse within 3 units, ticks every half second and explodes
// 2.5 s later, throwing back and hurting the player and the robots within
// 10 units. Created, steered, updated and destroyed by the wave spawner,
// which loads its one clip after Setup. Units as in Enemy.
//
// Ownership: the robot owns its tick sound (made on the engine given to the
// constructor). Explode hands a new smoke emitter and a new debris burst to
// the game's lists, which then own them.
#pragma once

#include <vector>

#include "audio/positional_sound.h"
#include "effects/debris_burst.h"
#include "enemies/enemy.h"
#include "enemies/enemy_sounds.h"

class BombEnemy : public Enemy {
 public:
  static constexpr float kFuseSeconds = 2.5f;
  static constexpr float kTickSeconds = 0.5f;
  static constexpr float kLightingDistance = 3.0f;
  static constexpr float kBlastRadius = 10.0f;
  static constexpr int32_t kPlayerBlastDamage = 20;
  static constexpr float kEnemyBlastDamage = 10.0f;

  explicit BombEnemy(platform::AudioEngine* engine);

  // Health 50, the mesh at meshPath, the spawn position, mass 5, velocity
  // (1, 1, 1), the body sphere, chase gain 1. A mesh that does not load
  // leaves an invisible robot that still plays.
  bool Setup(gpu::Device* device, const std::string& meshPath, const glm::vec3& spawnPosition) override;

  // One frame: freeze, chase, fuse lighting, fuse and ticks (exploding when
  // it runs out), velocity clamp, snow, sphere. The tick plays at volume
  // (the effects volume), spatialised against the player's listener.
  void Think(float dt, Player& player, SoundList& sounds, platform::AudioEngine* engine, std::vector<Enemy*>& enemies,
             SmokeEffects& smokeEffects, DebrisList& debris, float volume);
  void RunFrame(float dt, const EnemyFrame& frame) override;
  // Pushes and hurts the player (unless frozen) and every other robot but the
  // boss within 10 units, adds the smoke and the head debris, and marks the
  // robot dead. The combat rules call it when a bullet touches the bomb.
  void Explode(Player& player, std::vector<Enemy*>& enemies, gpu::Device* device, SmokeEffects& smokeEffects,
               DebrisList& debris);

  bool fuseLit = false;
  float fuseTimer = kFuseSeconds;
  float tickTimer = 0.0f;
  bool voiceLinePlayed = false;
  std::unique_ptr<PositionalSound> tickSound;

 private:
  void Roll(float dt, const Player& player, SoundList& sounds, platform::AudioEngine* engine);
  void BurnFuse(float dt, Player& player, SoundList& sounds, platform::AudioEngine* engine, float volume);
  // Plays the voice line unless one has played in this robot's life.
  void Speak(SoundList& sounds, platform::AudioEngine* engine, const char* file);
};
