// Report fields of a running game's rounds, its player and the shop;
// "none" for each while no game runs.
#include <cstdio>

#include "app/high_scores.h"
#include "arena_world/arena_world.h"
#include "enemies/wave_spawner.h"
#include "player/player.h"
#include "player/shop.h"
#include "report_fields.h"

namespace {

// A number of the running game's player, or "none" outside a game.
Field PlayerNumber(int32_t Player::*member) {
  return [member](Application& a) {
    return a.game->world ? std::to_string((*a.game->world->player).*member) : std::string("none");
  };
}

const char* WeaponName(WeaponKind kind) {
  switch (kind) {
    case WeaponKind::SubMachineGun: return "submachinegun";
    case WeaponKind::MachineGun: return "machinegun";
    default: return "pistol";
  }
}

// Each owned weapon in list order as kind:magazine/reserve, the one in hand
// marked with a star.
std::string Weapons(const Player& player) {
  std::string list;
  for (const auto& weapon : player.weapons) {
    if (!list.empty()) list += " ";
    if (weapon.get() == player.currentWeapon) list += "*";
    list += std::string(WeaponName(weapon->kind)) + ":" + std::to_string(weapon->magazine) + "/" +
            std::to_string(weapon->reserve);
  }
  return list;
}

// The selected item's name, then every item's price.
std::string ShopPrices(const Shop& shop) {
  std::string list = "selected:";
  for (const auto& [key, item] : shop.items)
    if (&item == shop.selected) list += key;
  for (const auto& [key, item] : shop.items) list += " " + key + ":" + std::to_string(item.price);
  return list;
}

std::string FileText(const std::string& path) {
  std::string text;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) text += static_cast<char>(c);
    std::fclose(file);
  }
  return text;
}

}  // namespace

const std::map<std::string, Field>& RoundFields() {
  static const std::map<std::string, Field> fields = {
      {"wave",
       [](Application& a) {
         return a.game->world ? std::to_string(a.game->world->spawner->GetWaveNumber()) : std::string("none");
       }},
      {"roundCleared", [](Application& a) { return Flag(a.game->roundCleared); }},
      {"health", PlayerNumber(&Player::health)},
      {"gold", PlayerNumber(&Player::gold)},
      {"points", PlayerNumber(&Player::points)},
      {"weapons", [](Application& a) { return a.game->world ? Weapons(*a.game->world->player) : std::string("none"); }},
      {"shop", [](Application& a) { return a.game->shop ? ShopPrices(*a.game->shop) : std::string("none"); }},
      {"highScores", [](Application&) { return OneLine(FileText(DefaultHighScoresPath())); }},
      {"previewNumber",
       [](Application& a) { return a.game->shop ? std::to_string(a.game->shop->previewNumber) : std::string("none"); }},
  };
  return fields;
}
