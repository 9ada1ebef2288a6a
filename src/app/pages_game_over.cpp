// The game-over page: the score line, the high-score table and the way
// back to the main menu. The game-over state fills the texts; the line under
// the table stays empty while the score was kept.
#include "app/game.h"
#include "app/page_layout.h"

void Game::BuildGameOver() {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  ElementList* page = &gameOverElements;
  scoreText = AddText(page, {Trunc(w / 2 - 600), Trunc(0.29f * h)}, "You Ended With 0 Points", "Coalition_24");
  AddText(page, {Trunc(w / 2 - 650), Trunc(0.1f * h)}, "Game Over", "GameOver150", kRed);
  highScoreText = AddText(page, {Trunc(w / 2 - 650), Trunc(0.4f * h)}, "HighScores", "Coalition_24");
  scoreNotKeptText = AddText(page, {Trunc(w / 2 - 650), Trunc(0.79f * h)}, "", "Coalition_24", kRed);
  // The world goes before the click sound here, unlike the pause menu's button.
  gameOverMainMenuButton = AddButton(page, {Trunc(w / 2 + 200), Trunc(0.85f * h)}, "Main Menu", [this] {
    SetState(GameState::MainMenu);
    TearDownWorld();
  });
  AddImage(page, {0, 0}, "DrawingStuff/GameOverBackGround.dds", {width, height});
}
