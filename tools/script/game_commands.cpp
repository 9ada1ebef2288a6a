// The commands that change the running game: set puts its numbers where a
// test needs them, as the game's own rules would leave them; remove-enemies
// empties the arena of robots.
#include <cstdio>

#include "arena_world/arena_world.h"
#include "enemies/wave_spawner.h"
#include "player/player.h"
#include "script_runner.h"

void RemoveEnemies(Game& game) {
  if (game.world) game.world->spawner->DestroyAll(*game.world->physics);
}

void SetGameValue(Game& game, const std::string& name, int32_t value) {
  if (!game.world) {
    std::fprintf(stderr, "script: set %s needs a running game\n", name.c_str());
    return;
  }
  if (name == "gold") game.world->player->gold = value;
  else if (name == "health") game.world->player->health = value;
  else if (name == "points") game.world->player->points = value;
  else if (name == "countdown") game.countdown = static_cast<float>(value);
  else if (name == "wave") {
    const auto started = static_cast<uint32_t>(value - 1);
    game.round = started;
    game.world->spawner->SetWavesStarted(started);
  }
}
