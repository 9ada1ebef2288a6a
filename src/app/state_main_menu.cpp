// The main menu. Its work depends on the page the game came from: that page
// is hidden, the main menu shown and the menu music started.
#include "app/game.h"
#include "app/game_music.h"

void Game::UpdateMainMenu() {
  switch (previousState) {
    case GameState::Splash:
      if (!IsShown(mainMenuElements)) {
        ShowMainMenu(true);
        PlayLooped(sounds.menuMusic);
      }
      break;
    case GameState::Paused:
      // The pause left the battle music paused: it is stopped, so the next
      // game starts it from the beginning.
      if (IsShown(pauseElements)) {
        Expect(ShowPauseMenu(false), "Failed To Show Hide Pause Menu For Game");
        StopAtOnce(sounds.battleMusic);
        PlayLooped(sounds.menuMusic);
      }
      if (IsShown(hudElements)) Expect(ShowHud(false), "Failed To Show Hide Player UI Menu For Game");
      ShowMainMenuAgain();
      break;
    case GameState::Options:
      ReturnFrom(optionsElements);
      break;
    case GameState::GameOver:
      if (IsShown(hudElements)) Expect(ShowHud(false), "Failed To Disable Player UI for main menu");
      if (IsShown(gameOverElements)) {
        Expect(ShowGameOver(false), "Failed To Hide Game Over Menu for main menu");
        // The arena's music and rain play on over the game-over page, never
        // into the menu.
        StopAtOnce(sounds.battleMusic);
        StopAtOnce(sounds.bossMusic);
        StopAtOnce(sounds.rainAmbience);
        PlayLooped(sounds.menuMusic);
      }
      ShowMainMenuAgain();
      break;
    case GameState::Credits:
      ReturnFrom(UI().Page("credits"));
      break;
    case GameState::Glossary:
      ReturnFrom(glossaryElements);
      break;
    default: break;  // the main menu is not shown again
  }
  cursorImage->SetVisible(true);
}

// The options page is already hidden when it is left by Escape or B, so
// the menu music also starts whenever the main menu comes back.
void Game::ShowMainMenuAgain() {
  if (IsShown(mainMenuElements)) return;
  ShowMainMenu(true);
  PlayLooped(sounds.menuMusic);
}

// Back from a page of the menu itself: that page goes, the music starts.
void Game::ReturnFrom(const ElementList& page) {
  if (IsShown(page)) {
    PlayLooped(sounds.menuMusic);
    ShowElements(page, false);
  }
  ShowMainMenuAgain();
}
