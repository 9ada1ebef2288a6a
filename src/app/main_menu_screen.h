// The main menu, top to bottom: Start, Options, Credits, Glossary, Quit.
// Page "mainMenu". Entered from a page of the menu or from a game (the
// pause menu's or the game-over page's Main Menu), it shows itself and
// plays the menu music; left, it hides itself and stops the music unless
// the glossary, which keeps it, comes next.
#pragma once

#include "app/screen.h"

class MainMenuScreen : public PageScreen {
 public:
  // startGame builds the world after Start's click; quit asks the
  // application to close. options is the options page, hidden on return.
  MainMenuScreen(ScreenContext& context, std::function<void()> startGame, std::function<void()> quit,
                 const ElementList& options);

  void Enter(GameState from) override;
  void Leave(GameState to) override;
  void Update(float dt) override;

 private:
  const ElementList& options;
};
