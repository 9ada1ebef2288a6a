// The shop's texts after every click: gold and health, the selected item's
// description, stats and price, the buy button's state and the preview the
// renderer shows of the selection.
#include <cstdio>

#include "player/player.h"
#include "player/shop.h"
#include "ui/ui_manager.h"

namespace {

// The numbers of the stats block.
struct GunStats {
  float damage;
  int32_t maxReserve;
  int32_t magazineSize;
  float fireInterval;
};

constexpr GunStats kUnownedGun{10.0f, 350, 35, 0.05f};
// The sub machine gun's preview once the machine gun is owned.
constexpr GunStats kUnownedAfterMachineGun{20.0f, 400, 30, 0.1f};

GunStats StatsOf(const Weapon& gun) { return {gun.damage, gun.maxReserve, gun.magazineSize, gun.fireInterval}; }

std::string StatsBlock(const std::string& name, const GunStats& gun) {
  char rate[32];
  std::snprintf(rate, sizeof rate, "%f", static_cast<double>(gun.fireInterval));
  return "Weapon: " + name + "\n" + "Damage: " + std::to_string(static_cast<int32_t>(gun.damage)) + "\n" +
         "Reserve Ammo: " + std::to_string(gun.maxReserve) + "\n" + "Clip Ammo: " + std::to_string(gun.magazineSize) +
         "\n" + "Fire Rate: " + rate;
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
  goldText->SetText("$:" + std::to_string(Gold()));
  healthText->SetText("Hp: " + std::to_string(player ? player->health : 0));
  descriptionText->SetText(selected->description);
  const ItemView view = ViewOf(selected->kind);
  previewNumber = view.preview;

  switch (selected->kind) {
    case ShopItemKind::MachineGun: {
      const Weapon* gun = OwnedGun(WeaponKind::MachineGun);
      statsText->SetText(StatsBlock(view.name, gun ? StatsOf(*gun) : kUnownedGun));
      break;
    }
    case ShopItemKind::SubMachineGun: {
      const Weapon* gun = OwnedGun(WeaponKind::SubMachineGun);
      const GunStats preview = OwnedGun(WeaponKind::MachineGun) ? kUnownedAfterMachineGun : kUnownedGun;
      statsText->SetText(StatsBlock(view.name, gun ? StatsOf(*gun) : preview));
      break;
    }
    case ShopItemKind::Pistol:
      if (const Weapon* pistol = OwnedGun(WeaponKind::Pistol)) statsText->SetText(StatsBlock(view.name, StatsOf(*pistol)));
      break;
    case ShopItemKind::Melee: statsText->SetText("Increase Melee Damage by 5"); break;
    case ShopItemKind::Health: statsText->SetText("Replenish Health back to Max"); break;
    case ShopItemKind::Ammo: statsText->SetText("Replenish Ammo to Max Capacity"); break;
    case ShopItemKind::Super: statsText->SetText("Replenish Super ability if you don't have one."); break;
    case ShopItemKind::None: break;  // the stats keep what they showed
  }

  costText->SetText("Cost: " + std::to_string(selected->price));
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
        buyButton->label->SetText("Upgrade");
        buyButton->SetEnabled(false);
        costText->SetColor(kCostUnavailable);
      }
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
