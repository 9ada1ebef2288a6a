// What the shop's buttons do: selecting an item sets the buy button, and
// buying applies the item's effect, takes its price and doubles the price
// of the items whose row says so.
#include <climits>

#include "player/player.h"
#include "player/shop.h"
#include "ui/ui_manager.h"

namespace {

// Every 5th upgrade of a gun also raises its reserve by a quarter magazine.
constexpr int32_t kReserveBonusEvery = 5;
constexpr float kReserveBonusFactor = 0.25f;

}  // namespace

void Shop::Select(const std::string& key) {
  const auto found = items.find(key);
  if (found == items.end()) return;
  selected = &found->second;
  const ShopItemRow& row = *selected->row;
  buyButton->label->SetText(row.unlocksGun && !OwnedGun(*row.gun) ? "Unlock" : row.buyLabel);
  Refresh();
}

void Shop::Buy() {
  if (!selected) return;
  ApplyPurchase();
  Pay();
  Refresh();
}

// Without enough gold only the cost turns red.
void Shop::ApplyPurchase() {
  if (Gold() < selected->price) {
    costText->SetColor(kCostTooHigh);
    return;
  }
  costText->SetColor(kCostCovered);
  if (!player || !selected->row->effect) return;
  selected->row->effect(*this, *player);
  player->upgradesPurchased += 1;
}

void Shop::UpgradeGun(WeaponKind kind, int32_t& upgrades) {
  Weapon* gun = OwnedGun(kind);
  if (!gun) {
    player->weapons.push_back(CreateWeapon(kind, device));
    buyButton->label->SetText("Upgrade");
    return;
  }
  upgrades += 1;
  gun->damage += 3.0f;
  gun->magazine = ++gun->magazineSize;
  if (upgrades % kReserveBonusEvery == 0)
    gun->maxReserve = gun->reserve =
        gun->maxReserve + static_cast<int32_t>(static_cast<float>(gun->magazineSize) * kReserveBonusFactor);
}

void Shop::Pay() {
  if (!player || !selected || Gold() < selected->price) return;
  player->AddGold(-selected->price);
  if (selected->row->priceDoubles)
    selected->price = selected->price > INT32_MAX / 2 ? INT32_MAX : selected->price * 2;
}
