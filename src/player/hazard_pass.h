// The per-frame hazard pass of the playing frame, after the bullet pass:
// fires burn the player who stands in them, exploded barrels turn into
// fires, fires burn down and go, burst freeze barrels go, and mud slows the
// player for the next frame's walk. The tree step follows it (Arena).
//
// "Touches" below is the player within 4 units of the hazard's sphere
// center (body position) and that sphere reaching strictly into the
// player's hurt box. World units and seconds. The fire list owns its fires;
// removed barrels leave the obstacle list before they are destroyed.
#pragma once

#include <memory>
#include <vector>

#include "platform/gpu.h"
#include "player/player.h"
#include "world/barrel_fire.h"
#include "world/barrels.h"
#include "world/physics_world.h"

using FireList = std::vector<std::unique_ptr<BarrelFire>>;

inline constexpr float kHazardReach = 4.0f;

// Whether the player stands in the hazard's sphere as the pass tests it.
bool PlayerTouches(const Player& player, const HitSphere& sphere);

void RunHazardPass(const HazardLists& hazards, FireList& fires, Player& player, PhysicsWorld& physics,
                   gpu::Device* device, float dt);
