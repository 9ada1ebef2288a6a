// Enemy: the base of every robot. Adds to GameObject its kind (whose row in
// enemies/enemy_kinds.h holds the facts the rules and the renderer read),
// the state all kinds share (health, chase gain, reward, the dead, frozen,
// hit-flash and low-health flags with their timers, a hit sound, the snow
// shown while frozen), the damage intake used by bullets, melee strikes and
// explosions, the one per-frame call the spawner makes, and the per-frame
// steps every kind's frame is built from.
//
// Units: world units and seconds, except `hitTime`, which holds the
// game clock's milliseconds (world/game_clock.h; a double, so the 200 ms
// flash stays exact in long games). Ownership: the enemy owns its hit sound
// and its snow effect; the wave spawner owns the enemy and takes its body out
// of the PhysicsWorld before Release. The device given to Setup must outlive
// the enemy (the snow effect is created on it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/emitter_list.h"
#include "effects/particle_emitter.h"
#include "enemies/enemy_kinds.h"
#include "platform/audio_engine.h"
#include "platform/audio_sound_effect.h"
#include "platform/gpu.h"
#include "player/player.h"
#include "world/game_object.h"

enum class DamageMode { Plain = 0, Melee = 1 };

// The smoke and flash bursts of the game's smokeEffects list.
using SmokeEffects = EmitterList;

struct EnemyFrame;  // enemies/enemy_frame.h

class Enemy : public GameObject {
 public:
  static constexpr float kLowHealth = 20.0f;
  static constexpr float kFreezeSeconds = 10.0f;
  static constexpr float kThawedMass = 2.5f;
  static constexpr double kHitFlashMs = 200.0;

  // Loads the hit sound on the engine (a null engine gives a silent sound).
  Enemy(platform::AudioEngine* engine, RobotKind robotKind);

  // The GameObject release, then the snow effect.
  void Release() override;
  // Does nothing here; the bomb robot overrides it.
  virtual bool Setup(gpu::Device* device, const std::string& meshPath, const glm::vec3& spawnPosition);
  // The kind's clips into their slots, the first one playing.
  void LoadKindClips();
  // Runs the melee cooldown down and latches `lowHealth`.
  virtual void TickTimers(float dt);
  // One frame of the kind's own behaviour; the spawner runs it for every
  // enemy in its list.
  virtual void RunFrame(float dt, const EnemyFrame& frame) = 0;

  // Plain: health drops by amount. Melee: outside the 0.5 s cooldown only,
  // the hit sound plays at volume, health drops, the flash starts and the
  // cooldown restarts; inside it nothing happens at all.
  void TakeDamage(float amount, DamageMode mode, float volume);
  // Starts the 200 ms flash; a running flash is not restarted.
  void MarkHit();
  // What a freeze barrel's burst does: frozen, and no gravity until thawed.
  void Freeze();

  bool IsDead() const { return dead; }
  void MarkDead() { dead = true; }
  bool IsFrozen() const { return frozen; }
  bool IsHitFlashing() const { return hitFlash; }
  bool IsLowHealth() const { return lowHealth; }
  RobotKind Kind() const { return kind; }
  const EnemyKindRow& Row() const { return RowOf(kind); }
  float GetHealth() const { return health; }
  uint32_t GetReward() const { return reward; }
  const ParticleEmitter* GetFreezeEffect() const { return freezeEffect.get(); }

  bool dead = false;
  bool frozen = false;
  float speed = 0.0f;
  bool engaged = false;
  float health = 0.0f;
  double lastStrikeTime = 0.0;
  float hitSoundCooldown = 0.0f;
  double hitTime = 1.3;
  bool hitFlash = false;
  float freezeTimer = 0.0f;
  float dyingTimer = 2.5f;
  // A melee blow took the last of a drone's health: its crash, right by the
  // player who struck it, is a melee kill and spares that player.
  bool downedByMelee = false;
  uint32_t reward;  // the kind's, from its row
  std::unique_ptr<ParticleEmitter> freezeEffect;
  bool lowHealth = false;
  std::unique_ptr<platform::SoundEffect> hitSound;
  std::unique_ptr<platform::SoundEffectInstance> hitSoundInstance;  // declared after, so freed before, hitSound

 protected:
  // The point a ground robot chases: the active decoy, else the player.
  static glm::vec3 ChasePoint(const Player& player);
  // A random chase gain in [0.2, 1.0] (one draw).
  static float DrawChaseGain();
  // Frozen frame of a ground robot: counts the freeze and thaws at 10 s.
  void CountFreeze(float dt);
  // Clears the flash once 200 ms have passed since it began.
  void ExpireHitFlash();
  // Creates, moves or destroys the snow so it exists exactly while frozen.
  void UpkeepFreezeEffect();
  // Ground robots: x and z velocity each within [-15, 15].
  void ClampGroundVelocity();

  gpu::Device* device = nullptr;  // kept by the kinds' set-up for the snow effect

 private:
  RobotKind kind;
};
