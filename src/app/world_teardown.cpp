// Leaving a game for the main menu: the statistics file is written from the
// player's counters, then every world object goes, each body out of the
// physics world before its object is destroyed, the physics world last.
#include <cstdio>

#include "app/game.h"
#include "app/player_statistics.h"
#include "audio/positional_sound.h"
#include "effects/particle_emitter.h"
#include "enemies/wave_spawner.h"
#include "platform/system.h"
#include "platform/user_folders.h"
#include "player/bullet.h"
#include "player/player_setup.h"
#include "player/shop.h"
#include "world/arena.h"
#include "world/barrel_fire.h"
#include "world/barrels.h"
#include "world/physics_world.h"
#include "world/pickup.h"
#include "world/world_lists.h"

namespace {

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

// Objects whose bodies may sit in the physics lists: out of every list,
// then released and destroyed.
template <class Object>
void RemoveFromWorld(std::vector<Object*>& objects, PhysicsWorld& physics) {
  for (Object* object : objects) {
    if (!object || !object->body) continue;
    physics.RemoveDynamicBody(object->body.get());
    physics.RemoveObstacleBody(object->body.get());
  }
  ReleaseObjects(objects);
}

}  // namespace

void Game::TearDownWorld() {
  if (!WorldExists()) return;
  std::string error;
  if (player && !WritePlayerStatistics(CountersOf(*player), platform::GetUserName(), platform::WritableFolder(), error))
    std::fprintf(stderr, "Gearwrack could not keep the statistics of this game: %s\n", error.c_str());
  ReleaseWorld();
}

void Game::ReleaseWorld() {
  if (player) {
    physics->SetPlayer(nullptr);
    ReleasePlayer(*physics, *player);
    player.reset();
  }
  if (spawner) spawner->DestroyAll(*physics);
  spawner.reset();
  arena->RemoveTrees(*physics);
  RemoveFromWorld(explosiveBarrels, *physics);
  for (PositionalSound* sound : barrelSounds) delete sound;
  barrelSounds.clear();
  RemoveFromWorld(freezeBarrels, *physics);
  RemoveFromWorld(mudPits, *physics);
  RemoveFromWorld(projectiles, *physics);
  ReleaseObjects(pickups);  // pickup bodies never join the physics world
  smokeEffects.Clear();
  hitEffects.Clear();
  DestroyBursts(debris);
  barrelFires.clear();
  webEffect.reset();
  poisonEffect.reset();
  arena->RemoveBounds(*physics);
  arena.reset();
  physics.reset();
  if (shop) shop->EndGame();
}
