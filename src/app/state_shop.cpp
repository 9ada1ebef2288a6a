// The Shop state: between rounds the shop's page replaces the arena and its
// music; E or the pad's B goes back to the arena, where the countdown to the
// next wave starts.
#include "app/game.h"
#include "app/game_music.h"
#include "arena_world/arena_world.h"
#include "input/action_input.h"
#include "player/shop.h"

void Game::UpdateShop(float dt) {
  if (!WorldExists()) return;  // only a state forced by a test script gets here without a game
  if (!shop->IsVisible()) {
    StopAtOnce(sounds.battleMusic);
    PlayLooped(sounds.shopMusic);
    shop->SetVisible(true);
    shop->ResetSelection();
  }
  if (KeyDown(*input, Action::Shop) || PadPressed(gamePadTracker, Action::Shop)) {
    LeaveShop();
    return;
  }
  cursorImage->SetVisible(true);
  shop->Update(dt);
  renderer->AdvancePreviews(dt);
}

// The next round begins with a fresh arena's hazards and the 5 s countdown.
void Game::LeaveShop() {
  world->ScatterHazards();
  if (shop->IsVisible()) shop->SetVisible(false);
  SetState(GameState::Playing);
  countdown = kCountdownSeconds;
  hud->countdownText->SetVisible(true);
  StopAtOnce(sounds.shopMusic);
  PlayLooped(sounds.battleMusic);
  ReleaseKey(*input, Action::Shop);
}
