// What collecting a pickup gives the player.
#include <algorithm>
#include <array>

#include "player/pickup_pass.h"

void ApplyPickupEffect(Player& player, PickupKind kind) {
  switch (kind) {
    case PickupKind::Health:
      // Capped here rather than at the next player update, so the health the
      // HUD shows this frame never exceeds the maximum.
      player.health = std::min(player.health + kPickupHealth, player.maxHealth);
      break;
    case PickupKind::Damage:
      player.SetDamageBuffTime(kPickupDamageBuffSeconds);
      break;
    case PickupKind::UnlimitedAmmo:
      player.unlimitedAmmo = true;
      player.unlimitedAmmoTime = kPickupUnlimitedAmmoSeconds;
      break;
    case PickupKind::Ammo:
      for (const std::unique_ptr<Weapon>& weapon : player.weapons) weapon->reserve = weapon->maxReserve;
      break;
  }
}

PlayerSound PickupSound(PickupKind kind) {
  // Index = PickupKind value.
  static constexpr std::array<PlayerSound, 4> kSounds{PlayerSound::HealthPickup, PlayerSound::DamageBoostStart,
                                                      PlayerSound::UnlimitedAmmoStart, PlayerSound::MaxAmmo};
  return kSounds.at(static_cast<std::size_t>(kind));
}
