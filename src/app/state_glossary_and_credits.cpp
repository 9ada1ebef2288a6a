// The glossary and the scrolling credits, both reached from the main menu.
#include "app/game.h"
#include "app/game_music.h"
#include "app/page_layout.h"

// The main menu's work follows in the same frame, so leaving by Escape or
// B shows the main menu at once.
void Game::UpdateGlossary() {
  if (IsShown(mainMenuElements)) ShowMainMenu(false);
  if (!IsShown(glossaryElements)) ShowGlossary(true);
  if (EscapeHeld() || Pressed(gamePadTracker.b)) SetState(GameState::MainMenu);
  UpdateMainMenu();
}

// The title and the text rise two pixels a frame, whatever the frame rate;
// after ten seconds, Escape or the pad's Start the main menu returns.
void Game::UpdateCredits(float dt) {
  Blink(*creditsSkipText, dt);
  if (previousState == GameState::MainMenu) {
    if (IsShown(mainMenuElements)) {
      StopAtOnce(sounds.menuMusic);
      ShowMainMenu(false);
    }
    if (!IsShown(creditsElements)) ShowCredits(true);
  }
  creditsTitle->Move({0, -2});
  creditsText->Move({0, -2});
  if (EscapeHeld() || Pressed(gamePadTracker.start)) {
    LeaveCredits();
    return;
  }
  creditsTimer += dt;
  if (creditsTimer > 10.0f) LeaveCredits();
}

void Game::LeaveCredits() {
  const float w = static_cast<float>(width);
  SetState(GameState::MainMenu);
  creditsTimer = 0.0f;
  creditsTitle->SetPosition({Trunc(w / 2 - 700), 1080});
  creditsText->SetPosition({Trunc(w / 2 - 500), 1300});
}
