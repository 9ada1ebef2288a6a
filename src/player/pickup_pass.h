// The per-frame pickup pass of the playing frame, and what collecting each
// kind does to the player. Runs after the projectiles, once per frame of play.
//
// Over the list in order, each pickup is updated (its lifetime falls by dt);
// an expired one is removed first, even if the player stands on it. A live
// one the player reaches is collected: its effect, its sound (stopped, then
// played once at `volume`, effects x global), a 25-particle smoke burst in its colour
// appended to `smokeEffects` (owned by that list from then on), and its
// removal. Pickup bodies are never in the PhysicsWorld, so removal is
// Release and delete. Units: world units, seconds. No random draws.
#pragma once

#include <vector>

#include "effects/emitter_list.h"
#include "platform/gpu.h"
#include "player/player.h"
#include "world/pickup.h"

constexpr float kPickupReach = 5.0f;
constexpr int32_t kPickupHealth = 100;
constexpr float kPickupDamageBuffSeconds = 30.0f;
constexpr float kPickupUnlimitedAmmoSeconds = 20.0f;

// Within 5 units of the player's body, and hit sphere 0 reaching strictly
// into the player's hurt box (the box as the last player update left it).
bool PlayerReachesPickup(const Player& player, const Pickup& pickup);

// Health +100 up to max health; the damage boost restarted at 30 s;
// unlimited ammunition restarted at 20 s; every carried gun's reserve filled
// to its max reserve.
void ApplyPickupEffect(Player& player, PickupKind kind);

// The sound each kind plays on collection.
PlayerSound PickupSound(PickupKind kind);

void RunPickupPass(std::vector<Pickup*>& pickups, Player& player, EmitterList& smokeEffects,
                   gpu::Device* device, float dt, float volume);
