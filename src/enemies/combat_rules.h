// Combat rules: what the player's bullets and melee strikes do to the robots
// and what a kill pays (points, gold, the statistics counters, a drop roll
// that may leave a pickup, head debris).
//
// Units: world units and seconds; `volume` is the effects volume times the
// master volume. Ownership: CombatWorld only refers to the game's lists;
// the sounds, emitters, debris and pickups made here are appended to them
// and owned by them from then on. Enemy pointers are those of the wave
// spawner's list and stay valid for one frame.
#pragma once

#include <array>
#include <vector>

#include "enemies/bomb_enemy.h"
#include "enemies/enemy_sounds.h"
#include "player/bullet.h"
#include "player/bullet_pass.h"
#include "world/pickup.h"

struct CombatWorld {
  Player& player;
  std::vector<Enemy*>& enemies;
  SoundList& sounds;
  platform::AudioEngine* engine;  // may be null: sounds stay silent
  std::vector<Pickup*>& pickups;
  SmokeEffects& smokeEffects;
  SmokeEffects& hitEffects;  // the sparks of bullet hits
  DebrisList& debris;
  gpu::Device* device;  // may be null: effects and pickups draw nothing
  float volume;
  // The three hit-direction timers the head-up display shows as arrows
  // (ahead, beside, behind); a null entry has no display.
  std::array<float*, 3> hitIndicatorTimers;
  // The shared explosion of rockets and the boss's death; null is silent.
  platform::SoundEffect* explosionSound;
};

// A "Player" bullet against every robot within 4.5 units, in list order:
// headshots (second sphere, or the only one) let the bullet fly on until its
// second head, a body hit finishes it. Robots already dead are skipped so a
// kill is paid once.
void HitEnemiesWithBullet(Bullet& bullet, const CombatWorld& world);

// The melee strike while the player's action clip plays: every living robot
// closer than 5 units and within the cone in front of the player.
void RunMeleePass(const CombatWorld& world);

// Before the spawner's frame: a dead boss is paid once; a downed drone that
// has fallen to 2.5 units or used up its fall crashes, pays and blasts what
// is within 10 units.
void RunDeathPass(const CombatWorld& world);

// A rocket that struck a tree: the explosion sound and the red smoke.
void ExplodeRocketAtTree(Bullet& rocket, const CombatWorld& world);
// A rocket touching the player's box within 4.5 units, or down at 2 units,
// explodes and blasts what is within 10 units; true when it did.
bool ExplodeRocketNearPlayer(Bullet& rocket, const CombatWorld& world);

// An "Enemy", "Web", "Poison" or "Sniper" shot within 3 units that touches
// the player's box: its effect on the player; true when it was used up.
bool HitPlayerWithShot(Bullet& shot, const CombatWorld& world);

// The bullet pass's hooks for the combat rules.
class CombatBulletRules : public BulletRules {
 public:
  explicit CombatBulletRules(const CombatWorld& combatWorld) : world(combatWorld) {}
  bool HitPlayer(Bullet& bullet) override;
  void HitEnemies(Bullet& bullet) override;
  void ExplodeRocket(Bullet& bullet) override { ExplodeRocketAtTree(bullet, world); }
  void RocketNearPlayer(Bullet& bullet) override { ExplodeRocketNearPlayer(bullet, world); }

 private:
  const CombatWorld& world;
};
