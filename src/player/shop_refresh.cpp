// The shop's texts after every click: gold and health, the selected item's
// description, stats and price, the buy button's state and the preview the
// renderer shows of the selection.
#include <cstdio>

#include "player/player.h"
#include "player/shop.h"
#include "ui/ui_manager.h"

namespace {

WeaponStats StatsOf(const Weapon& gun) { return {gun.fireInterval, gun.damage, gun.magazineSize, gun.maxReserve}; }

// A gun that fires once per trigger pull has no interval to show.
std::string FireRate(float fireInterval) {
  if (fireInterval <= 0.0f) return "semi-automatic";
  char rate[32];
  std::snprintf(rate, sizeof rate, "%f", static_cast<double>(fireInterval));
  return rate;
}

std::string StatsBlock(const std::string& name, const WeaponStats& gun) {
  return "Weapon: " + name + "\n" + "Damage: " + std::to_string(static_cast<int32_t>(gun.damage)) + "\n" +
         "Reserve Ammo: " + std::to_string(gun.maxReserve) + "\n" + "Clip Ammo: " + std::to_string(gun.magazineSize) +
         "\n" + "Fire Rate: " + FireRate(gun.fireInterval);
}

// An owned gun's numbers as they are now, an unowned one's as an unlock
// gives them.
WeaponStats ShownStats(const Weapon* owned, WeaponKind kind) {
  return owned ? StatsOf(*owned) : StartingStatsOf(kind);
}

}  // namespace

void Shop::Refresh() {
  if (!selected) return;
  const ShopItemRow& row = *selected->row;
  goldText->SetText("$: " + std::to_string(Gold()));
  healthText->SetText("Hp: " + std::to_string(player ? player->health : 0));
  descriptionText->SetText(row.description);
  previewNumber = row.preview;
  statsText->SetText(row.gun ? StatsBlock(row.stats, ShownStats(OwnedGun(*row.gun), *row.gun)) : row.stats);
  costText->SetText(row.forSale ? "Cost: " + std::to_string(selected->price) : "");
  costText->SetColor(Gold() < selected->price ? kCostTooHigh : kCostCovered);

  // An item that cannot always be bought greys its price while the buy
  // button is off; while it is on, the price says whether the gold covers it.
  const bool open = row.forSale && (!row.available || row.available(player));
  buyButton->SetEnabled(open);
  if (open) {
    if (row.closedLabel) buyButton->label->SetText(row.buyLabel);
    return;
  }
  if (row.closedLabel) buyButton->label->SetText(row.closedLabel);
  if (row.closedStats) statsText->SetText(row.closedStats);
  costText->SetColor(kCostUnavailable);
}
