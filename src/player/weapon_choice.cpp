#include "player/weapon_actions.h"
#include "player/weapon_kinds.h"

namespace {

// The upper-body idle and family of a kind, and its reticle.
const char* ShowWeaponKind(Player& player, WeaponKind kind) {
  player.SetUpperClip(PlayerClipsOf(kind).idle);
  player.upperClipFamily = static_cast<int32_t>(kind);
  return TraitsOf(kind).reticle;
}

// Key 2 or 3: the slot is chosen, but the look changes only when the
// player owns it.
const char* ChooseSlot(Player& player, std::size_t slot, bool owned) {
  player.SelectWeapon(slot);
  return owned ? ShowWeaponKind(player, player.weapons[slot]->kind) : nullptr;
}

const char* Step(Player& player, int delta) {
  const auto count = static_cast<int32_t>(player.weapons.size());
  if (count == 0) return nullptr;
  const int32_t number = (player.currentWeaponNumber + delta + count) % count;
  player.SelectWeapon(static_cast<std::size_t>(number));
  return ShowWeaponKind(player, player.currentWeapon->kind);
}

}  // namespace

const char* ChooseWeapon(Player& player, const WeaponControls& controls) {
  const char* reticle = nullptr;
  const std::size_t owned = player.weapons.size();
  if (controls.slot1) {
    player.SelectWeapon(0);
    reticle = ShowWeaponKind(player, WeaponKind::Pistol);
  }
  if (controls.slot2) {
    if (const char* chosen = ChooseSlot(player, 1, owned > 1)) reticle = chosen;
  }
  if (controls.slot3) {
    if (const char* chosen = ChooseSlot(player, 2, owned == 3)) reticle = chosen;
  }
  if (controls.previous) reticle = Step(player, -1);
  if (controls.next) reticle = Step(player, +1);
  return reticle;
}
