/*
 * Runs a frame's weapon actions with the choice first, so melee, fire and reload use the newly
 * chosen gun; a frozen player gets a result with both pointers null.
 */
#include "player/weapon_actions.h"

#include "input/action_input.h"
#include "player/weapon_feedback.h"

void Melee(Player& player, const WeaponControls& controls) {
  if (!controls.melee || !player.currentWeapon) return;
  player.PlayActionClip(PlayerClipsOf(player.currentWeapon->kind).melee);
  ShowGunClip(*player.currentWeapon, kWeaponMeleeClip);
}

WeaponActionResult RunWeaponActions(Player& player, const WeaponControls& controls, const ShotTargets& targets,
                                    uint8_t* keys) {
  WeaponActionResult result;
  if (player.frozen) return result;
  result.reticle = ChooseWeapon(player, controls);
  Melee(player, controls);
  result.shot = Fire(player, controls, targets);
  // Clearing the entry makes a held key read as up until the table is written again.
  if (Reload(player, controls, targets.effectsVolume)) keys[VirtualKeyOf(Action::Reload)] = 0;
  return result;
}
