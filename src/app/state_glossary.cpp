// The glossary, reached from the main menu.
#include "app/game.h"

// The main menu's work follows in the same frame, so leaving by Escape or
// B shows the main menu at once.
void Game::UpdateGlossary() {
  if (IsShown(mainMenuElements)) ShowMainMenu(false);
  if (!IsShown(glossaryElements)) ShowGlossary(true);
  if (EscapeHeld() || Pressed(gamePadTracker.b)) SetState(GameState::MainMenu);
  UpdateMainMenu();
}
