/*
 * Keeps the player's gold, weapon choice and upper-body clip state, and tears the player down.
 * Action clips are picked by player_clips slot and guns by their index in the weapons list, which
 * owns them while currentWeapon only points at one.
 */
#include "player/player.h"

// The size comes from Count, so too few rows would still compile and leave null pointers at the
// end.
const char* const kPlayerClipFiles[player_clips::Count] = {
    "Assets/Pistol_Idle.anim",
    "Assets/Cyborg_Walk_Back.anim",
    "Assets/Cyborg_Walk_BackRight.anim",
    "Assets/Cyborg_Walk_BackLeft.anim",
    "Assets/Cyborg_Walk_Forward.anim",
    "Assets/Cyborg_Walk_ForwardLeft.anim",
    "Assets/Cyborg_Walk_ForwardRight.anim",
    "Assets/Cyborg_Walk_Left.anim",
    "Assets/Cyborg_Walk_Right.anim",
    "Assets/Pistol_Reload.anim",
    "Assets/Pistol_Shot.anim",
    "Assets/MG_idle.anim",
    "Assets/MG_Reload.anim",
    "Assets/MG_Shot.anim",
    "Assets/SMG_Idle.anim",
    "Assets/SMG_Reload.anim",
    "Assets/SMG_Shot.anim",
    "Assets/Cyborg_Melee_Pistol.anim",
    "Assets/Cyborg_Melee_SubMGun.anim",
    "Assets/Cyborg_Melee_MGun.anim",
};

void Player::AddGold(int32_t n) {
  gold += n;
  // A negative n lowers only the balance: with 100 gold, AddGold(-30) leaves 70 and the earned
  // total unchanged.
  if (n >= 0) totalGoldEarned += n;
}

void Player::SelectWeapon(std::size_t i) {
  if (i >= weapons.size()) return;
  currentWeapon = weapons[i].get();
  currentWeaponNumber = static_cast<int32_t>(i);
}

void Player::PlayActionClip(std::size_t slot) {
  using namespace player_clips;
  const bool shot = slot == PistolShot || slot == MachineGunShot || slot == SubMachineGunShot;
  // A range test, so the melee slots must stay adjacent, from MeleePistol to MeleeMachineGun.
  const bool melee = slot >= MeleePistol && slot <= MeleeMachineGun;
  if (shot || melee) weaponClipResetPending = true;
  previousUpperClip = upperClip;
  actionClipPlaying = true;
  upperClip = ClipAt(slot);
}

std::size_t Player::FamilyIdleSlot() const {
  switch (upperClipFamily) {
    case 1: return player_clips::SubMachineGunIdle;
    case 2: return player_clips::MachineGunIdle;
    default: return player_clips::PistolIdle;
  }
}

void Player::Release() {
  upperClip = walkClip = previousUpperClip = nullptr;
  GameObject::Release();
  if (frostEffect) frostEffect->Shutdown();
  frostEffect.reset();
  fireEffect.reset();
  if (decoy) decoy->Release();
  decoy.reset();
  sounds.reset();
  listener.reset();
  for (auto& weapon : weapons) weapon->Release();
  // Cleared before the list destroys the gun it points at.
  currentWeapon = nullptr;
  weapons.clear();
}
