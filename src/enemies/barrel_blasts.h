// What a shot barrel does to everything near it, and the bullet pass's hook
// that sets barrels off.
//
// An explosive barrel blasts the player (30 damage and a knock-back) and
// every robot but the spider boss (10 damage straight off its health, a
// harder knock-back) within 10 units of its body; a freeze barrel freezes
// the same set. Either marks itself set off; the hazard pass removes it
// later in the frame. World units; the pushes are velocity changes in units
// per second.
//
// Ownership: BarrelWorld refers to the game's lists; the freeze sounds and
// the bursts made here are appended to the barrel-sound and smoke lists and
// owned by them from then on.
#pragma once

#include <cstdint>
#include <vector>

#include "enemies/combat_rules.h"
#include "platform/audio_sound_effect.h"
#include "world/barrels.h"
#include "world/physics_world.h"

inline constexpr float kBarrelBlastRadius = 10.0f;
inline constexpr int32_t kBarrelPlayerDamage = 30;
inline constexpr float kBarrelEnemyDamage = 10.0f;
inline constexpr const char* kFreezeBarrelSound = "Assets/Audio/WorldSounds/FreezeBarrel.wav";

void Explode(ExplosiveBarrel& barrel, Player& player, const std::vector<Enemy*>& enemies);
void Burst(FreezeBarrel& barrel, Player& player, const std::vector<Enemy*>& enemies);

struct BarrelWorld {
  std::vector<ExplosiveBarrel*>& explosiveBarrels;
  std::vector<FreezeBarrel*>& freezeBarrels;
  PhysicsWorld& physics;
  SoundList& barrelSounds;
  platform::SoundEffect* explosionSound;  // may be null: the blast is silent
};

// Any bullet, whoever fired it, against the explosive barrels, then the
// freeze barrels not yet set off: a barrel the shot reaches goes off (its
// body leaves the physics lists, its sound and burst start); true when at
// least one did, and the bullet is then finished.
bool HitBarrelsWithBullet(Bullet& bullet, const BarrelWorld& barrels, const CombatWorld& world);

// The combat rules plus the barrels.
class HazardBulletRules : public CombatBulletRules {
 public:
  HazardBulletRules(const CombatWorld& combatWorld, const BarrelWorld& barrelWorld)
      : CombatBulletRules(combatWorld), combat(combatWorld), barrels(barrelWorld) {}
  bool HitBarrels(Bullet& bullet) override { return HitBarrelsWithBullet(bullet, barrels, combat); }

 private:
  const CombatWorld& combat;
  const BarrelWorld& barrels;
};
