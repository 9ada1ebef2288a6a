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

struct ItemView {
  const char* name;
  int32_t preview;
};

ItemView ViewOf(ShopItemKind kind) {
  switch (kind) {
    case ShopItemKind::MachineGun: return {"M16", 2};
    case ShopItemKind::SubMachineGun: return {"Sub Machine Gun", 3};
    case ShopItemKind::Pistol: return {"Hand Gun", 1};
    case ShopItemKind::Melee: return {"Melee Weapon", 4};
    case ShopItemKind::Health: return {"Health", 5};
    case ShopItemKind::Ammo: return {"Ammo", 6};
    case ShopItemKind::Super: return {"Super", 7};
    case ShopItemKind::None: break;
  }
  return {"", 0};
}

bool ReservesFull(const Player& player) {
  for (const auto& weapon : player.weapons)
    if (weapon->reserve < weapon->maxReserve) return false;
  return true;
}

}  // namespace

void Shop::Refresh() {
  if (!selected) return;
  goldText->SetText("$: " + std::to_string(Gold()));
  healthText->SetText("Hp: " + std::to_string(player ? player->health : 0));
  descriptionText->SetText(selected->description);
  const ItemView view = ViewOf(selected->kind);
  previewNumber = view.preview;

  switch (selected->kind) {
    case ShopItemKind::MachineGun:
    case ShopItemKind::SubMachineGun:
    case ShopItemKind::Pistol: {
      const WeaponKind kind = GunOf(selected->kind);
      statsText->SetText(StatsBlock(view.name, ShownStats(OwnedGun(kind), kind)));
      break;
    }
    case ShopItemKind::Melee: statsText->SetText("Increase Melee Damage by 5"); break;
    case ShopItemKind::Health: statsText->SetText("Replenish Health back to Max"); break;
    case ShopItemKind::Ammo: statsText->SetText("Replenish Ammo to Max Capacity"); break;
    case ShopItemKind::Super: statsText->SetText("Replenish Super ability if you don't have one."); break;
    case ShopItemKind::None: statsText->SetText(""); break;
  }

  costText->SetText(selected->kind == ShopItemKind::None ? "" : "Cost: " + std::to_string(selected->price));
  costText->SetColor(Gold() < selected->price ? kCostTooHigh : kCostCovered);
  // The three items that cannot always be bought grey their price while
  // the buy button is off; while it is on, the price says whether the gold
  // covers it.
  switch (selected->kind) {
    case ShopItemKind::Super:
      if (player && !player->superAvailable) {
        buyButton->SetEnabled(true);
        buyButton->label->SetText("Purchase");
      } else {
        // One decoy at a time: the page says so instead of offering one.
        buyButton->label->SetText("Owned");
        buyButton->SetEnabled(false);
        costText->SetColor(kCostUnavailable);
        statsText->SetText("Your decoy is ready: use it in the arena, \nthen buy the next one here.");
      }
      break;
    case ShopItemKind::None:  // nothing to buy until an item is picked
      buyButton->label->SetText("Buy");
      buyButton->SetEnabled(false);
      costText->SetColor(kCostUnavailable);
      break;
    case ShopItemKind::Health: {
      const bool hurt = player && player->health < player->maxHealth;
      buyButton->SetEnabled(hurt);
      if (!hurt) costText->SetColor(kCostUnavailable);
      break;
    }
    case ShopItemKind::Ammo: {
      const bool full = !player || ReservesFull(*player);
      buyButton->SetEnabled(!full);
      if (full) costText->SetColor(kCostUnavailable);
      break;
    }
    default: break;
  }
}
