/*
 * Turns a random roll into an optional pickup kind and builds pickups from a table of per-kind
 * mesh and burst colour. RollPickupDrop only decides; SpawnPickup creates the object and hands it
 * to the caller's list.
 */
#include "world/pickup.h"

#include <array>

#include "platform/random.h"

namespace {

constexpr int kDropRollRange = 100;

// Index = PickupKind value.
const std::array<PickupKindTraits, 4> kTraits{{
    {"Assets/HealthPickup.mesh", {0.0f, 1.0f, 0.0f}},
    {"Assets/DamagePickup.mesh", {1.0f, 0.65f, 0.0f}},
    {"Assets/UnlimitedPickup.mesh", {0.0f, 0.0f, 1.0f}},
    {"Assets/AmmoPickup.mesh", {1.0f, 0.0f, 1.0f}},
}};

}  // namespace

// at() throws for a value outside the table, so a new kind needs its own row at the matching
// index.
const PickupKindTraits& TraitsOf(PickupKind kind) { return kTraits.at(static_cast<std::size_t>(kind)); }

Pickup& SpawnPickup(std::vector<Pickup*>& pickups, PickupKind kind, const glm::vec3& position,
                    gpu::Device* device) {
  auto* pickup = new Pickup();
  pickup->LoadModel(TraitsOf(kind).mesh, device);
  pickup->countdown = kPickupLifetime;
  pickup->kind = kind;
  pickup->body->position = position;
  pickup->AddHitSphere(position, kPickupSphereRadius);
  pickups.push_back(pickup);
  return *pickup;
}

std::optional<PickupKind> PickupForDropRoll(int roll) {
  if (roll < 0) return std::nullopt;
  // The bounds are inclusive and tested in rising order: 10 is health, 11 is unlimited ammunition,
  // and 20 of the 100 rolls drop something.
  if (roll <= 5) return PickupKind::Ammo;
  if (roll <= 10) return PickupKind::Health;
  if (roll <= 15) return PickupKind::UnlimitedAmmo;
  if (roll <= 19) return PickupKind::Damage;
  return std::nullopt;
}

std::optional<PickupKind> RollPickupDrop() { return PickupForDropRoll(platform::Rand() % kDropRollRange); }
