// Every screen of the game, made by Game::Initialize once the UIManager
// exists, in the pages' draw order, and destroyed by Game::Shutdown
// before the UIManager. A screen's pointers are null before that and after.
#pragma once

#include <functional>
#include <memory>

#include "app/credits_screen.h"
#include "app/game_over_screen.h"
#include "app/glossary_screen.h"
#include "app/main_menu_screen.h"
#include "app/pause_screen.h"
#include "app/splash_screen.h"

struct Screens {
  std::unique_ptr<SplashScreen> splash;
  std::unique_ptr<MainMenuScreen> mainMenu;
  std::unique_ptr<CreditsScreen> credits;
  std::unique_ptr<PauseScreen> pause;
  std::unique_ptr<GameOverScreen> gameOver;
  std::unique_ptr<GlossaryScreen> glossary;

  // The screen of a state, or null for a state the Game runs itself.
  Screen* Of(GameState state) const;
  // Every screen there is, by state number.
  void ForEach(const std::function<void(Screen&)>& visit) const;
};
