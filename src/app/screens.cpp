/*
 * Maps a state to its screen, and visits the screens by trying each state number below None, so a
 * visit reaches only screens that have a case in Of.
 */
#include "app/screens.h"

Screen* Screens::Of(GameState state) const {
  switch (state) {
    case GameState::Splash: return splash.get();
    case GameState::MainMenu: return mainMenu.get();
    case GameState::Credits: return credits.get();
    case GameState::Paused: return pause.get();
    case GameState::GameOver: return gameOver.get();
    case GameState::Glossary: return glossary.get();
    default: return nullptr;
  }
}

// States without a screen are skipped.
void Screens::ForEach(const std::function<void(Screen&)>& visit) const {
  for (uint32_t number = 0; number < static_cast<uint32_t>(GameState::None); ++number)
    if (Screen* screen = Of(static_cast<GameState>(number))) visit(*screen);
}
