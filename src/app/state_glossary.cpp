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

namespace {
// Two pixels a frame at 60 frames a second: the whole text passes in the
// page's ten seconds at any frame rate.
constexpr float kCreditsPixelsPerSecond = 120.0f;
}  // namespace

// The title and the text rise with the page's time; after ten seconds,
// Escape or the pad's Start the main menu returns.
void Game::UpdateCredits(float dt) {
  Blink(*creditsSkipText, dt);
  if (previousState == GameState::MainMenu) {
    if (IsShown(mainMenuElements)) {
      StopAtOnce(sounds.menuMusic);
      ShowMainMenu(false);
    }
    if (!IsShown(creditsElements)) ShowCredits(true);
  }
  if (EscapeHeld() || Pressed(gamePadTracker.start)) {
    LeaveCredits();
    return;
  }
  creditsTimer += dt;
  PlaceCredits(Trunc(kCreditsPixelsPerSecond * creditsTimer));
  if (creditsTimer > 10.0f) LeaveCredits();
}

void Game::LeaveCredits() {
  SetState(GameState::MainMenu);
  creditsTimer = 0.0f;
  PlaceCredits(0);
}

// The title starts at the bottom edge and the text 220 pixels below it.
void Game::PlaceCredits(int32_t scrolled) {
  const float w = static_cast<float>(width);
  creditsTitle->SetPosition({Trunc(w / 2 - 700), 1080 - scrolled});
  creditsText->SetPosition({Trunc(w / 2 - 500), 1300 - scrolled});
}
