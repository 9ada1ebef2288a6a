/*
 * Ages the pickups, drops expired ones and hands those the player reaches to the effect, sound and
 * smoke burst before removing them. One call can remove several, and the index stays put after
 * each removal because the next pickup moves into that slot.
 */
#include "player/pickup_pass.h"

#include <glm/geometric.hpp>

#include "player/weapon_feedback.h"
#include "world/geometry.h"
#include "world/world_lists.h"

namespace {

void AddPickupBurst(const Pickup& pickup, EmitterList& smokeEffects, gpu::Device* device) {
  smokeEffects.AddBurst(device, kPickupBurstTexture, pickup.body->position, TraitsOf(pickup.kind).burstColor,
                        /*smallBurst=*/true, /*flash=*/false, /*fadeToGrey=*/false);
}

}  // namespace

bool PlayerReachesPickup(const Player& player, const Pickup& pickup) {
  if (!player.body || !pickup.body || pickup.hitSpheres.empty()) return false;
  // Measured centre to centre, so a pickup 5.2 units off is refused however large its hit sphere.
  if (glm::distance(player.body->position, pickup.body->position) > kPickupReach) return false;
  return SphereOverlapsAlignedBox(pickup.GetHitSphere(0), player.hurtBox);
}

void RunPickupPass(std::vector<Pickup*>& pickups, Player& player, EmitterList& smokeEffects,
                   gpu::Device* device, float dt, float volume) {
  std::size_t i = 0;
  while (i < pickups.size()) {
    Pickup& pickup = *pickups[i];
    pickup.Update(dt);
    if (pickup.countdown <= 0.0f) {
      RemoveObject(pickups, i);
      continue;
    }
    if (PlayerReachesPickup(player, pickup)) {
      ApplyPickupEffect(player, pickup.kind);
      PlayPlayerSound(player, PickupSound(pickup.kind), volume);
      AddPickupBurst(pickup, smokeEffects, device);
      // Removal comes last because pickup refers to the object it destroys.
      RemoveObject(pickups, i);
      continue;
    }
    ++i;
  }
}
