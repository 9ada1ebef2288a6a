// Pickups: what a killed robot may leave on the spot. A pickup is a plain
// GameObject with a kind; its `countdown` is the lifetime left (seconds) and
// its body (kind None) only carries its position: the body never joins a
// PhysicsWorld list, so removing a pickup needs no physics clean-up. Hit
// sphere 0 (radius 2 world units) sits on that position and is what the
// player must reach. The renderer spins and bobs the model from `phase`,
// which the base Update moves on.
//
// Ownership: the game's pickup list owns every Pickup (owning raw pointers,
// see world/world_lists.h); entries go at collection, expiry or world
// tear-down.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gpu.h"
#include "world/game_object.h"

enum class PickupKind : int32_t { Health = 0, Damage = 1, UnlimitedAmmo = 2, Ammo = 3 };

class Pickup : public GameObject {
 public:
  PickupKind kind = PickupKind::Health;
};

constexpr float kPickupLifetime = 30.0f;
constexpr float kPickupSphereRadius = 2.0f;
constexpr const char* kPickupBurstTexture = "Assets/SmokeyBoi.dds";

struct PickupKindTraits {
  const char* mesh;
  glm::vec3 burstColor;
};

const PickupKindTraits& TraitsOf(PickupKind kind);

// Creates a pickup of `kind` at `position` with 30 s to live and appends it
// to `pickups`. With a device the model gets GPU buffers; a missing mesh
// leaves a pickup that works but draws nothing.
Pickup& SpawnPickup(std::vector<Pickup*>& pickups, PickupKind kind, const glm::vec3& position,
                    gpu::Device* device);

// What a drop roll in [0, 99] leaves: 0-5 ammunition, 6-10 health, 11-15
// unlimited ammunition, 16-19 damage, anything else nothing.
std::optional<PickupKind> PickupForDropRoll(int roll);
// One platform::Rand draw, reduced to [0, 99], turned into a drop.
std::optional<PickupKind> RollPickupDrop();
