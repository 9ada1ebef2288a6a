// The pause menu.
#include "app/game.h"
#include "app/page_layout.h"

// Fills pauseElements with a title, a full-window backdrop and three buttons whose clicks change
// the game's state; the one to the main menu also carries a callback that runs TearDownWorld.
void Game::BuildPauseMenu() {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  ElementList* page = &pauseElements;
  AddText(page, {Trunc(w / 2 - 180), 10}, "Paused", "Coalition_72");
  AddImage(page, {0, 0}, "DrawingStuff/scifi_screen.dds", {width, height});
  // Shared left edge of the buttons: 1240 at a width of 1920.
  const int32_t x = Trunc(0.75f * w - 200);
  resumeButton = AddButton(page, {x, Trunc(h / 2 - 180)}, "Resume", [this] { SetState(GameState::Playing); });
  pauseOptionsButton = AddButton(page, {x, Trunc(h / 2)}, "Options", [this] { SetState(GameState::Options); });
  pauseMainMenuButton = AddButton(page, {x, Trunc(h / 2 + 180)}, "Main Menu",
                                  [this] { SetState(GameState::MainMenu); }, [this] { TearDownWorld(); });
}
