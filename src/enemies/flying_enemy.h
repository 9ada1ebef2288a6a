// The three flying drones: the laser drone (FlyingEnemy), the chain-gun
// drone (FlyingEnemyChainGun) and the rocket drone (FlyingEnemyRocket). They
// share one behaviour, Drone's: fly to a random hover point 14 units up,
// linger 2 s, pick another, and fire at the player (or the active decoy) at
// the kind's interval. Once their health runs out they fall under gravity
// for up to 2.5 s; the combat rules' death pass crashes and pays them.
//
// Units: world units and seconds; `lastShotTime` holds game-clock
// milliseconds. Ownership: a drone owns its shoot sound; its shots and
// muzzle flashes go to the game's lists (see ShotWorld). The spawner gives
// drones mass 0, so gravity leaves them alone while they live, and loads
// their one clip after Setup.
#pragma once

#include <memory>

#include "audio/positional_sound.h"
#include "enemies/enemy_shots.h"

// What tells the drone kinds' guns apart (their model and clip are in their
// kind's row).
struct DroneTraits {
  double shotIntervalMs;
  float aimScale;  // the shot's direction is this times the vector to the aim point
  const char* shotTag;
  const char* shotMesh;
  float firstShotDelay;  // seconds before the first shot
};
// The gun of a drone kind (LaserDrone, ChainGunDrone or RocketDrone).
const DroneTraits& TraitsOf(RobotKind kind);

// The kind's spread added to the player's position, from fresh draws (none
// for the laser): chain gun x, y, z; rocket x then z.
glm::vec3 DroneAimOffset(RobotKind kind);

class Drone : public Enemy {
 public:
  static constexpr float kHoverHeight = 14.0f;
  static constexpr float kArrivalDistance = 2.0f;
  static constexpr float kLingerSeconds = 2.0f;
  static constexpr float kShotSpeed = 2.5f;
  static constexpr float kFallingMass = 1.0f;

  Drone(platform::AudioEngine* engine, RobotKind droneKind);

  // Health 15 * wave + 50, the mesh, the spawn position (a body that passes
  // through the player), the hit sphere, a random chase gain in [0.2, 1.0]
  // and the first hover point. A mesh that
  // does not load leaves an invisible drone that still plays.
  bool Setup(gpu::Device* device, const std::string& meshPath, const glm::vec3& spawnPosition, uint32_t waveNumber);
  using Enemy::Setup;
  // The shoot sound, then the Enemy release.
  void Release() override;

  // One frame: the dying fall, or lingering and retargeting, the flight to
  // the hover point, the flash, the shot and the taunt.
  void Think(float dt, const ShotWorld& world);
  void RunFrame(float dt, const EnemyFrame& frame) override;
  // Fires when the kind's interval has passed since the last shot.
  void Shoot(const ShotWorld& world);

  double lastShotTime = 5.0;
  glm::vec3 hoverTarget{0.0f};
  float retargetTimer = kLingerSeconds;
  float fireDelay = 0.0f;
  bool voiceLinePlayed = false;
  std::unique_ptr<PositionalSound> shootSound;

 private:
  void Fall(float dt);
  void Hover(float dt, const ShotWorld& world);
  void FollowBody();
  // Plays the line unless one has played in this drone's life.
  void Speak(const ShotWorld& world, const char* file);
};

// A new hover point: x in [-60, 60], height 14, z in [-55, 65] (four draws).
glm::vec3 NewHoverPoint();

class FlyingEnemy : public Drone {
 public:
  explicit FlyingEnemy(platform::AudioEngine* engine) : Drone(engine, RobotKind::LaserDrone) {}
};

class FlyingEnemyChainGun : public Drone {
 public:
  explicit FlyingEnemyChainGun(platform::AudioEngine* engine) : Drone(engine, RobotKind::ChainGunDrone) {}
};

class FlyingEnemyRocket : public Drone {
 public:
  explicit FlyingEnemyRocket(platform::AudioEngine* engine) : Drone(engine, RobotKind::RocketDrone) {}
};
