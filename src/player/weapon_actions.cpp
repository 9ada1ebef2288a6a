#include "player/weapon_actions.h"

#include "input/input_map.h"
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
  if (Reload(player, controls, targets.effectsVolume)) keys[keys::R] = 0;
  return result;
}
