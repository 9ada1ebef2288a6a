// Boss: the spider boss of every third wave. It cycles through three
// phases: it walks at the player, bites within reach and throws webs
// (Chase); it stands and spins its gun, then throws poison (Spin); it
// climbs the nearest tree and fires bursts from the top (Climb). A phase
// ends when its timer runs out or, in the spin, with the poison shot; each
// change may bring a voice line. Killed, it plays a 1.2 s death clip.
//
// Units: world units and seconds; `lastStrikeTime` (bites and gun shots)
// and `coolStartTime` hold game-clock milliseconds. Ownership:
// the boss owns its three shot sounds; its shots, flashes and voice lines go
// to the game's lists (see ShotWorld). The wave spawner creates it (see
// WaveSpawner::AddSpiderBoss), loads its six clips and removes it once dead;
// the combat rules' death pass pays the kill once (`deathPaid`).
#pragma once

#include <memory>

#include "audio/positional_sound.h"
#include "enemies/enemy_shots.h"

enum class BossPhase : uint32_t { Chase = 0, Climb = 1, Spin = 2 };

class Boss : public Enemy {
 public:
  static constexpr std::size_t kWalkClip = 0, kLightAttackClip = 1, kMediumAttackClip = 2, kHeavyAttackClip = 3,
                               kGunSpinClip = 4, kDeathClip = 5;
  static constexpr float kPhaseSeconds = 20.0f;
  static constexpr float kBiteReach = 5.5f;
  static constexpr int32_t kBiteDamage = 10;
  static constexpr double kBiteIntervalMs = 1000.0;
  static constexpr double kGunIntervalMs = 300.0;
  static constexpr double kGunPauseMs = 5000.0;
  static constexpr int32_t kBurstShots = 30;
  static constexpr float kTreeTop = 7.0f;
  static constexpr float kLandedHeight = 2.5f;
  static constexpr float kDeathHeight = 2.0f;

  explicit Boss(platform::AudioEngine* engine);
  // The three sounds, then the Enemy release.
  void Release() override;

  // One frame: timers, the phase timer, the phase's behaviour while alive
  // and not changing, the phase change, the flash, the death, the hit
  // sphere and the low-health line.
  void Think(float dt, const ShotWorld& world, const std::vector<GameObject*>& trees);
  void RunFrame(float dt, const EnemyFrame& frame) override;
  // Moves on to the next phase (the climb's end waits until it has come down).
  void ChangePhase(const ShotWorld& world);
  // A gun shot from the top of the tree, 300 ms apart, in bursts with a 5 s
  // pause between them.
  void FireGun(const ShotWorld& world);
  void ShootWeb(const ShotWorld& world);
  void ShootPoison(const ShotWorld& world);

  // The aim from the boss at the player; one time in three it leads the
  // player by |v|^2 |d| / |k d|^2 on x and z (k = 4 for the gun, 3 for the
  // balls). One draw.
  glm::vec3 Aim(const Player& player, float leadDivisor) const;

  BossPhase attackPhase = BossPhase::Chase;
  glm::vec3 climbTarget{0.0f};
  glm::vec3 climbedTree{0.0f};  // the trunk it is going up, whose crown it keeps clear of
  bool climbing = false;
  int32_t shotsLeft = 20;
  bool gunCooling = false;
  double coolStartTime = 20.0;
  float phaseTimer = 5.0f;
  float deathTimer = 1.2f;
  bool changingPhase = false;
  bool phaseChangeForced = false;
  float attackTimer = 0.0f;
  uint32_t maxHealth = 0;
  bool deathPaid = false;
  bool halfHealthLinePlayed = false;
  std::unique_ptr<PositionalSound> gunSound;
  std::unique_ptr<PositionalSound> webSound;
  std::unique_ptr<PositionalSound> poisonSound;

 private:
  void Chase(float dt, const ShotWorld& world);
  void Spin(float dt, const ShotWorld& world);
  void Climb(const ShotWorld& world, const std::vector<GameObject*>& trees);
  void Die(float dt);
  void MaybeSayHalfHealthLine(const ShotWorld& world);
  // Moves along d at the chase gain, facing it.
  void Head(const glm::vec3& d);
  void UseClip(std::size_t slot);
  // A line of the boss's voice folder at the boss, flat, at volume 0.7
  // whatever the settings.
  void Say(const ShotWorld& world, const char* line);
  // The line 1 time in 4 (one draw).
  void MaybeSay(const ShotWorld& world, const char* line);
  // The shared steps of the three shots after the aim.
  Bullet& Launch(const ShotWorld& world, const char* mesh, const glm::vec3& direction, float startHeight,
                 const char* tag, float shotSpeed, PositionalSound& sound, const glm::vec3& flashColor);
};
