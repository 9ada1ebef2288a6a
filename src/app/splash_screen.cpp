// The splash: the first logo for three seconds, the second until six, then
// the main menu; Escape or the pad's Start skips straight there.
#include "app/game.h"
#include "input/input_map.h"

bool Game::EscapeHeld() const { return input->IsKeyDown(keys::Escape); }

void Game::UpdateSplash(float dt) {
  splashSkipText->SetVisible(true);
  Blink(*splashSkipText, dt);
  splashTimer += dt;
  cursorImage->SetVisible(true);
  // At exactly the switch times neither logo changes for that frame.
  if (splashTimer < firstLogoEnd) {
    firstLogo->SetVisible(true);
  } else if (splashTimer > firstLogoEnd && splashTimer < secondLogoEnd) {
    firstLogo->SetVisible(false);
    secondLogo->SetVisible(true);
  } else if (splashTimer > secondLogoEnd) {
    SetState(GameState::MainMenu);
    return;
  }
  if (EscapeHeld() || (padState.connected && Pressed(gamePadTracker.start))) SetState(GameState::MainMenu);
}
