/*
 * Holds the shop's constant rows and the small functions they point to. A purchase first passes
 * the shop's gold check, then runs the row's effect on the shop and the player, and the price is
 * taken afterwards. The availability functions are asked on each refresh and decide whether the
 * buy button is on; they read the same fields the refill and decoy effects write, so a purchase
 * that fills them switches its own button off.
 */
#include "player/shop_items.h"

#include "player/player.h"
#include "player/shop.h"

namespace {

// The texts both the description and the stats show.
constexpr const char* kRefillHealth = "Replenish Health back to Max";
constexpr const char* kRefillAmmo = "Replenish Ammo to Max Capacity";

// The counter goes in by reference because UpgradeGun leaves it alone when it unlocks the gun and
// raises it only on later purchases. The shop keeps one counter per gun, so the reserve bonus of
// one doesn't depend on the other.
void UpgradeMachineGun(Shop& shop, Player&) { shop.UpgradeGun(WeaponKind::MachineGun, shop.machineGunUpgrades); }
void UpgradeSubMachineGun(Shop& shop, Player&) {
  shop.UpgradeGun(WeaponKind::SubMachineGun, shop.subMachineGunUpgrades);
}
// Unlike the other two guns, the pistol has no upgrade counter and its reserve never grows here.
// Without a pistol nothing changes.
void UpgradePistol(Shop& shop, Player&) {
  if (Weapon* pistol = shop.OwnedGun(WeaponKind::Pistol)) {
    pistol->damage += 2.0f;
    // The size grows first, then the magazine is filled to it: a new pistol goes from 15 to 16 and
    // holds 16 rounds, however few were left.
    pistol->magazine = ++pistol->magazineSize;
  }
}
void UpgradeMelee(Shop&, Player& player) { player.meleeDamage += 5.0f; }
void GiveDecoy(Shop&, Player& player) { player.superAvailable = true; }
void RefillHealth(Shop&, Player& player) { player.health = player.maxHealth; }
// Only the reserves are filled; the rounds in each magazine stay as they are.
void RefillAmmo(Shop&, Player& player) {
  for (const auto& weapon : player.weapons) weapon->reserve = weapon->maxReserve;
}

// This may be asked without a player, and the answer is then false, which keeps the button off.
bool Hurt(const Player* player) { return player && player->health < player->maxHealth; }
// One gun below its maximum reserve is enough. Magazines don't count, in step with RefillAmmo, so
// an empty magazine beside full reserves leaves the button off.
bool AmmoSpent(const Player* player) {
  if (!player) return false;
  for (const auto& weapon : player->weapons)
    if (weapon->reserve < weapon->maxReserve) return true;
  return false;
}
bool NoDecoy(const Player* player) { return player && !player->superAvailable; }

}  // namespace

// The blanks before the line breaks belong to the texts.
const std::array<ShopItemRow, 8> kShopItems = {{
    {"M16", true, {250, 60}, {-125, -180}, 50, true, UpgradeMachineGun, "Upgrade", true, nullptr, nullptr, nullptr,
     WeaponKind::MachineGun, "M16",
     "The go-to gun for Big Bot Blasting. \nAnything on the wrong side of this is \ngonna have a bad day.", 2},
    {"MP5", true, {250, 60}, {-125, -90}, 50, true, UpgradeSubMachineGun, "Upgrade", true, nullptr, nullptr, nullptr,
     WeaponKind::SubMachineGun, "Sub Machine Gun",
     "Spray'n'pray at its' finest. \nMow down those suckers as they try to rush you \nand be sure to thank them "
     "for the free points.",
     3},
    {"Glock-18", true, {250, 60}, {-125, 0}, 50, true, UpgradePistol, "Upgrade", false, nullptr, nullptr, nullptr,
     WeaponKind::Pistol, "Hand Gun",
     "Your trusty sidekick. Use those sights to \npick off headshots, or hold down the trigger to \nstop those "
     "bots in their tracks. \nTake care of this gun, and \nit'll take care of you.",
     1},
    {"Melee", true, {250, 60}, {-125, 90}, 50, true, UpgradeMelee, "Upgrade", false, nullptr, nullptr, nullptr,
     std::nullopt, "Increase Melee Damage by 5", "Increase Melee Attack Damage", 4},
    {"Super", true, {250, 60}, {-125, 180}, 100, false, GiveDecoy, "Purchase", false, NoDecoy, "Owned",
     "Your decoy is ready: use it in the arena, \nthen buy the next one here.", std::nullopt,
     "Replenish Super ability if you don't have one.",
     "Makes a copy of yourself that the bad guys \nwill shoot at for a while. Very handy for \ngetting out of tough "
     "scrapes. Y'know for \nsuper-advanced killing machines these guys \naren't really all that smart, huh?",
     7},
    {"Ammo", true, {200, 60}, {-220, -260}, 50, false, RefillAmmo, "Resupply", false, AmmoSpent, nullptr, nullptr,
     std::nullopt, kRefillAmmo, kRefillAmmo, 6},
    {"Health", true, {200, 60}, {20, -260}, 50, false, RefillHealth, "Recharge", false, Hurt, nullptr, nullptr,
     std::nullopt, kRefillHealth, kRefillHealth, 5},
    {"NULL", false, {}, {}, 0, false, nullptr, "Buy", false, nullptr, "Buy", nullptr, std::nullopt, "",
     "Select A Weapon Type see its description", 0},
}};
