// Leaving a game for the main menu: the statistics file is written from the
// player's counters, then the arena world goes.
#include <cstdio>

#include "app/game.h"
#include "app/player_statistics.h"
#include "arena_world/arena_world.h"
#include "platform/system.h"
#include "platform/user_folders.h"
#include "player/shop.h"

namespace {

// Copies the counters by value, so the result does not depend on the player staying alive. Each
// weapon adds one entry in the order the player holds them.
PlayerStatistics CountersOf(const Player& player) {
  PlayerStatistics s;
  s.timeSurvived = player.timeSurvived;
  s.totalGoldEarned = player.totalGoldEarned;
  s.gold = player.gold;
  s.points = player.points;
  s.upgradesPurchased = player.upgradesPurchased;
  s.enemiesKilled = player.enemiesKilled;
  s.bodyShotHits = player.bodyShotHits;
  s.bodyShotKills = player.bodyShotKills;
  s.headshotHits = player.headshotHits;
  s.headshotKills = player.headshotKills;
  s.meleeHits = player.meleeHits;
  s.meleeKills = player.meleeKills;
  for (const auto& weapon : player.weapons)
    s.weapons.push_back({static_cast<int32_t>(weapon->kind), weapon->timeInHand, weapon->kills});
  return s;
}

}  // namespace

// Does nothing when WorldExists is false. The statistics have to be written before ReleaseWorld,
// which destroys the player they are read from. A failed write is only reported on stderr; the
// world is released either way.
void Game::TearDownWorld() {
  if (!WorldExists()) return;
  std::string error;
  if (!WritePlayerStatistics(CountersOf(*world->player), platform::GetUserName(), platform::WritableFolder(), error))
    std::fprintf(stderr, "Gearwrack could not keep the statistics of this game: %s\n", error.c_str());
  ReleaseWorld();
}

// Drops the world without writing statistics. With no world the reset has no effect, but an
// existing shop still gets EndGame.
void Game::ReleaseWorld() {
  world.reset();
  if (shop) shop->EndGame();
}
