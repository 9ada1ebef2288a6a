/*
 * Looks up a gun kind's fixed firing and display data in a table.
 */
#include "player/weapon_kinds.h"

#include <array>

const WeaponKindTraits& TraitsOf(WeaponKind kind) {
  static const std::array<WeaponKindTraits, 3> traits = {{
      {0.0f, {-0.15f, 2.5f, 1.5f}, PlayerSound::PistolShot, PlayerSound::ReloadPistol, "DrawingStuff/Crosshair.dds"},
      {0.045f, {-0.2f, 1.75f, 2.0f}, PlayerSound::SubMachineGunShot, PlayerSound::ReloadSubMachineGun,
       "DrawingStuff/Reticle4.dds"},
      {0.025f, {-0.15f, 2.5f, 1.5f}, PlayerSound::MachineGunShot, PlayerSound::ReloadMachineGun,
       "DrawingStuff/Reticle5.dds"},
  }};
  // The kind's number is the row, so rows follow the enum's order; a number outside the table gets
  // row 0.
  const auto index = static_cast<std::size_t>(kind);
  return traits[index < traits.size() ? index : 0];
}
