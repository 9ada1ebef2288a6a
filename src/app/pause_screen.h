// The pause menu over the preview: Resume, Options and Main Menu. Page
// "pause". Entered from a game (whose display the Game has taken away) or
// back from the options page, it stops the rain and pauses the battle
// music; Escape or the pad's Start goes back to the game.
#pragma once

#include "app/screen.h"

class Renderer;

class PauseScreen : public PageScreen {
 public:
  // leaveGame takes the world down after Main Menu's click; options is the
  // options page, hidden on return from it.
  PauseScreen(ScreenContext& context, Renderer& renderer, std::function<void()> leaveGame,
              const ElementList& options);

  void Enter(GameState from) override;
  void Update(float dt) override;

 private:
  Renderer& renderer;
  const ElementList& options;
};
