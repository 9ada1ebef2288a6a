#include "player/pickup_pass.h"

#include <glm/geometric.hpp>

#include "world/geometry.h"
#include "world/world_lists.h"

namespace {

void PlayPickupSound(const Player& player, PickupKind kind) {
  if (!player.sounds) return;
  platform::SoundEffectInstance* sound = player.sounds->Instance(PickupSound(kind));
  if (!sound) return;
  sound->Stop(true);
  sound->Play();
}

void AddPickupBurst(const Pickup& pickup, std::vector<ParticleEmitter*>& smokeEffects, gpu::Device* device) {
  auto* burst = new ParticleEmitter();
  burst->InitializeBurst(device, kPickupBurstTexture, pickup.body->position, TraitsOf(pickup.kind).burstColor,
                         /*smallBurst=*/true, /*flash=*/false, /*fadeToGrey=*/false);
  smokeEffects.push_back(burst);
}

}  // namespace

bool PlayerReachesPickup(const Player& player, const Pickup& pickup) {
  if (!player.body || !pickup.body || pickup.hitSpheres.empty()) return false;
  if (glm::distance(player.body->position, pickup.body->position) > kPickupReach) return false;
  return SphereOverlapsAlignedBox(pickup.GetHitSphere(0), player.hurtBox);
}

void RunPickupPass(std::vector<Pickup*>& pickups, Player& player, std::vector<ParticleEmitter*>& smokeEffects,
                   gpu::Device* device, float dt) {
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
      PlayPickupSound(player, pickup.kind);
      AddPickupBurst(pickup, smokeEffects, device);
      RemoveObject(pickups, i);
      continue;
    }
    ++i;
  }
}
