/*
 * Begins a reload with its gun clip, timer, player clip and sound, on request or once the magazine
 * is empty.
 */
#include "player/weapon_actions.h"
#include "player/weapon_feedback.h"
#include "player/weapon_kinds.h"

void StartReload(Weapon& weapon) {
  ShowGunClip(weapon, kWeaponReloadClip);
  weapon.reloadTimer = weapon.reloadTime;
  weapon.reloading = true;
}

bool Reload(Player& player, const WeaponControls& controls, float effectsVolume) {
  Weapon* weapon = player.currentWeapon;
  if (!weapon || (!controls.reload && weapon->magazine >= 1)) return false;
  if (weapon->reserve != 0 && weapon->magazine < weapon->magazineSize && !weapon->reloading) {
    StartReload(*weapon);
    player.PlayActionClip(PlayerClipsOf(weapon->kind).reload);
    PlayPlayerSound(player, TraitsOf(weapon->kind).reloadSound, effectsVolume);
  }
  // True even when nothing started: full magazine, no reserve, or a reload already running.
  return true;
}
