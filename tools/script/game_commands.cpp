// The commands that change the running game: set puts its numbers where a
// test needs them, as the game's own rules would leave them; remove-enemies
// empties the arena of robots.
#include <cstdio>

#include "enemies/wave_spawner.h"
#include "player/player.h"
#include "script_runner.h"

void RemoveEnemies(Game& game) {
  if (game.spawner && game.physics) game.spawner->DestroyAll(*game.physics);
}

void SetGameValue(Game& game, const std::string& name, int32_t value) {
  if (!game.player || !game.spawner) {
    std::fprintf(stderr, "script: set %s needs a running game\n", name.c_str());
    return;
  }
  if (name == "gold") game.player->gold = value;
  else if (name == "health") game.player->health = value;
  else if (name == "points") game.player->points = value;
  else if (name == "countdown") game.countdown = static_cast<float>(value);
  else if (name == "wave") {
    const auto started = static_cast<uint32_t>(value - 1);
    game.round = started;
    game.spawner->SetWavesStarted(started);
  }
}
