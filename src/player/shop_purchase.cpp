// What the shop's buttons do: selecting an item sets the buy button, and
// buying applies the item, takes its price and doubles the price of the
// items that are bought again and again (guns, pistol, melee).
#include <climits>

#include "player/player.h"
#include "player/shop.h"
#include "ui/ui_manager.h"

namespace {

// Every 5th upgrade of a gun also raises its reserve by a quarter magazine.
constexpr int32_t kReserveBonusEvery = 5;
constexpr float kReserveBonusFactor = 0.25f;

void SetLabel(BetterButtonElement& button, const char* text) { button.label->SetText(text); }

}  // namespace

void Shop::Select(const std::string& key) {
  const auto found = items.find(key);
  if (found == items.end()) return;
  selected = &found->second;
  switch (selected->kind) {
    case ShopItemKind::MachineGun:
    case ShopItemKind::SubMachineGun: {
      SetLabel(*buyButton, OwnedGun(GunOf(selected->kind)) ? "Upgrade" : "Unlock");
      buyButton->SetEnabled(true);
      break;
    }
    case ShopItemKind::Pistol:
    case ShopItemKind::Melee:
      SetLabel(*buyButton, "Upgrade");
      buyButton->SetEnabled(true);
      break;
    case ShopItemKind::Health:
      SetLabel(*buyButton, "Recharge");
      buyButton->SetEnabled(player && player->health < player->maxHealth);
      break;
    case ShopItemKind::Ammo:
      SetLabel(*buyButton, "Resupply");
      buyButton->SetEnabled(true);
      break;
    case ShopItemKind::Super: {
      const bool canBuy = player && !player->superAvailable;
      if (canBuy) SetLabel(*buyButton, "Purchase");
      buyButton->SetEnabled(canBuy);
      break;
    }
    case ShopItemKind::None: break;
  }
  Refresh();
}

void Shop::Buy() {
  if (!selected) return;
  ApplyPurchase(selected->kind);
  Pay();
  Refresh();
}

// Without enough gold only the cost turns red.
void Shop::ApplyPurchase(ShopItemKind kind) {
  if (Gold() < selected->price) {
    costText->SetColor(kCostTooHigh);
    return;
  }
  costText->SetColor(kCostCovered);
  if (!player || kind == ShopItemKind::None) return;
  switch (kind) {
    case ShopItemKind::MachineGun: UpgradeGun(WeaponKind::MachineGun, machineGunUpgrades); break;
    case ShopItemKind::SubMachineGun: UpgradeGun(WeaponKind::SubMachineGun, subMachineGunUpgrades); break;
    case ShopItemKind::Pistol:
      if (Weapon* pistol = OwnedGun(WeaponKind::Pistol)) {
        pistol->damage += 2.0f;
        pistol->magazine = ++pistol->magazineSize;
      }
      break;
    case ShopItemKind::Melee: player->meleeDamage += 5.0f; break;
    case ShopItemKind::Super: player->superAvailable = true; break;
    default: break;  // health and ammunition are refilled when paid
  }
  player->upgradesPurchased += 1;
}

// The first purchase unlocks the gun (appended after the guns owned); every
// later one is an upgrade counted for that gun.
void Shop::UpgradeGun(WeaponKind kind, int32_t& upgrades) {
  Weapon* gun = OwnedGun(kind);
  if (!gun) {
    player->weapons.push_back(CreateWeapon(kind, device));
    SetLabel(*buyButton, "Upgrade");
    return;
  }
  upgrades += 1;
  gun->damage += 3.0f;
  gun->magazine = ++gun->magazineSize;
  if (upgrades % kReserveBonusEvery == 0)
    gun->maxReserve = gun->reserve =
        gun->maxReserve + static_cast<int32_t>(static_cast<float>(gun->magazineSize) * kReserveBonusFactor);
}

// Refills happen here, once the price is known to be covered.
void Shop::Pay() {
  if (!player || !selected || Gold() < selected->price) return;
  if (selected->kind == ShopItemKind::Ammo)
    for (const auto& weapon : player->weapons) weapon->reserve = weapon->maxReserve;
  if (selected->kind == ShopItemKind::Health) player->health = player->maxHealth;
  player->AddGold(-selected->price);
  const bool keepsPrice = selected->kind == ShopItemKind::Health || selected->kind == ShopItemKind::Ammo ||
                          selected->kind == ShopItemKind::Super;
  if (!keepsPrice) selected->price = selected->price > INT32_MAX / 2 ? INT32_MAX : selected->price * 2;
}
