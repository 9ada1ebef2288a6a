// What differs between the three guns when they are fired, reloaded and
// chosen: spread, muzzle, sounds, the upper-body clip family and the reticle
// the head-up display shows. Values are fixed; the shop changes only the
// numbers kept in each Weapon.
//
// Units: world units in player space (before the player's facing and
// position). The reticle is a texture path under the game directory.
#pragma once

#include <glm/glm.hpp>

#include "player/player_sounds.h"
#include "player/weapon.h"

struct WeaponKindTraits {
  // Each spread component is uniform in [-h, h]; 0 shoots straight.
  float spreadHalfWidth;
  glm::vec3 muzzleOffset;
  PlayerSound shotSound;
  PlayerSound reloadSound;
  const char* reticle;
};

const WeaponKindTraits& TraitsOf(WeaponKind kind);

// Automatic guns fire while the trigger is held; the pistol once per press.
inline bool IsAutomatic(WeaponKind kind) { return kind != WeaponKind::Pistol; }
