// A new game: the round flow starts over and the arena world is built with
// the head-up display showing. The first wave starts once the 5 s countdown
// of the playing frame has run out.
#include "app/game.h"
#include "arena_world/arena_world.h"
#include "player/shop.h"
#include "world/game_clock.h"

void Game::SetUpWorld() {
  timer.Restart();
  arenaSteps.Reset();
  heldOverPresses = {};
  game_clock::Restart();
  roundCleared = true;
  countdown = kCountdownSeconds;
  round = 0;
  world = std::make_unique<ArenaWorld>(graphics ? graphics->GetDevice() : nullptr, sounds.audioEngine.get(), Volumes());
  if (shop) shop->player = world->player.get();
  if (hud) hud->Show(true, world->player->currentWeapon);
}
