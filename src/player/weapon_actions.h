// The player's weapon actions of one playing frame, in the order the frame
// runs them: weapon choice, melee, fire, reload. Nothing runs while the
// player is frozen. Call after BeginPlayerFrame (which counts the fire
// cooldown down) and before Player::Update (which finishes action clips and
// completes reloads).
//
// Units: world units, seconds. New bullets are appended to the game's bullet
// list (which owns them) and their bodies to the physics world's dynamic
// list; the bullet pass removes both.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/camera.h"
#include "platform/gpu.h"
#include "player/bullet.h"
#include "player/player.h"
#include "player/weapon_controls.h"
#include "world/physics_world.h"

// Where the shots of a frame go and how loud they are.
struct ShotTargets {
  const Camera& camera;  // the player camera; its forward vector aims
  std::vector<Bullet*>& bullets;
  PhysicsWorld& physics;
  gpu::Device* device;  // may be null: bullets then fly undrawn
  float effectsVolume;  // effects x global
};

// Keys 1, 2, 3, then previous or next with wrap-around. Returns the reticle
// texture the head-up display should switch to, or null when no choice
// changed the look (the display refreshes its weapon icon either way).
const char* ChooseWeapon(Player& player, const WeaponControls& controls);

// Held melee: the kind's melee clip on the player and on the gun, issued
// again every frame the button is held.
void Melee(Player& player, const WeaponControls& controls);

// One shot when the trigger asks for it (a fresh press for the pistol, held
// for the automatics), no action clip plays, the magazine holds a round, no
// reload runs and the cooldown is over. Draws three spread values for the
// automatics. Returns the new bullet, or null when nothing was fired.
Bullet* Fire(Player& player, const WeaponControls& controls, const ShotTargets& targets);

// The reload clock of `weapon` starts with its reload clip.
void StartReload(Weapon& weapon);

// R, X or an empty magazine: starts a reload when the reserve has rounds,
// the magazine has room and none runs yet. Returns whether a reload was
// asked for, in which case the caller clears the R entry of the key table.
bool Reload(Player& player, const WeaponControls& controls, float effectsVolume);

struct WeaponActionResult {
  const char* reticle = nullptr;  // as ChooseWeapon returns it
  Bullet* shot = nullptr;
};

// The four actions in order; clears the R entry of `keys` (the 258-entry
// key table) when a reload was asked for.
WeaponActionResult RunWeaponActions(Player& player, const WeaponControls& controls, const ShotTargets& targets,
                                    uint8_t* keys);
