// The scrolling credits and the pause menu.
#include "app/credits_text.h"
#include "app/game.h"
#include "app/page_layout.h"

// Title and text start below the bottom edge; the credits state scrolls them.
void Game::BuildCredits() {
  const float w = static_cast<float>(width);
  ElementList* page = &creditsElements;
  creditsTitle = AddText(page, {0, 0}, "GEARWRACK", "Coalition_72");
  creditsText = AddText(page, {0, 0}, "Credits", "Coalition_24");
  creditsText->SetText(BuildCreditsText());
  PlaceCredits(0);
  creditsSkipText = AddText(page, {Trunc(w / 2 + 500), 1050}, "Press Escape to Skip", "Coalition_18");
  AddImage(page, {0, 0}, "DrawingStuff/NewMainMenuBackground2.dds");
}

void Game::BuildPauseMenu() {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  ElementList* page = &pauseElements;
  AddText(page, {Trunc(w / 2 - 180), 10}, "Paused", "Coalition_72");
  AddImage(page, {0, 0}, "DrawingStuff/scifi_screen.dds", {width, height});
  const int32_t x = Trunc(0.75f * w - 200);
  resumeButton = AddButton(page, {x, Trunc(h / 2 - 180)}, "Resume", [this] { SetState(GameState::Playing); });
  pauseOptionsButton = AddButton(page, {x, Trunc(h / 2)}, "Options", [this] { SetState(GameState::Options); });
  pauseMainMenuButton = AddButton(page, {x, Trunc(h / 2 + 180)}, "Main Menu",
                                  [this] { SetState(GameState::MainMenu); }, [this] { TearDownWorld(); });
}
