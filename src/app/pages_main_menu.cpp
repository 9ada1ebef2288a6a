// The main menu.
#include "app/game.h"
#include "app/page_layout.h"

// On screen, top to bottom: Start, Options, Credits, Glossary, Quit.
void Game::BuildMainMenu() {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  ElementList* page = &mainMenuElements;
  AddText(page, {Trunc(w / 2 - 700), 50}, "GEARWRACK", "Coalition_72");
  AddImage(page, {0, 0}, "DrawingStuff/NewMainMenuBackground2.dds", {width, height});
  const int32_t x = Trunc(w / 2 - 200);
  startButton = AddButton(page, {x, Trunc(h / 2 - 340)}, "Start", [this] { SetState(GameState::Playing); },
                          [this] { SetUpWorld(); });
  glossaryButton = AddButton(page, {x, Trunc(h / 2 + 180)}, "Glossary", [this] { SetState(GameState::Glossary); });
  optionsButton = AddButton(page, {x, Trunc(h / 2 - 180)}, "Options", [this] { SetState(GameState::Options); });
  // The credits always return to the main menu, however the menu was reached.
  creditsButton = AddButton(page, {x, Trunc(h / 2)}, "Credits", [this] {
    state = GameState::Credits;
    previousState = GameState::MainMenu;
  });
  quitButton = AddButton(page, {x, Trunc(h / 2 + 340)}, "Quit", [this] { quitRequested = true; });
}
