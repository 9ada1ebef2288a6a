// The shop's items, one row each: the button's caption (also the key the
// shop and scripts select it by) and its place on the page, the start price
// and whether each purchase doubles it, what a purchase does, the buy
// button's label and when it is on, the stats and description texts and
// the preview the renderer shows of it.
//
// Prices are whole gold. Button places are pixels from the middle of the
// page's left half (a quarter of the width across, half the height down).
// The table is constant and lives for the run; its last row, not for sale,
// is the empty selection a visit starts with.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "player/weapon.h"
#include "ui/ui_types.h"

class Player;
class Shop;

struct ShopItemRow {
  const char* key;
  bool forSale;  // false only for the empty selection: no button, no price
  UIPoint buttonSize, buttonOffset;
  int32_t startPrice;
  bool priceDoubles;  // each purchase doubles the price; else it stays
  // What a paid purchase gives the player (the shop counts it as an upgrade).
  void (*effect)(Shop& shop, Player& player);
  const char* buyLabel;
  bool unlocksGun;  // the label says "Unlock" until the player owns the gun
  // Whether the buy button is on for this player; null: whenever for sale.
  bool (*available)(const Player* player);
  const char* closedLabel;  // the label while it cannot be bought; null: as it was
  const char* closedStats;  // the stats text then; null: the usual one
  std::optional<WeaponKind> gun;  // the stats show this gun's numbers
  const char* stats;  // the stats text, or with a gun the name its numbers go under
  const char* description;
  int32_t preview;  // the renderer's preview number; 0 none
};

extern const std::array<ShopItemRow, 8> kShopItems;

inline const ShopItemRow& EmptySelection() { return kShopItems.back(); }
