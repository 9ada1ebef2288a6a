// The game-over page: the score line, the high-score table with its first
// ten entries (and a line when the file could not take the score) and the
// way back to the main menu. Page "gameOver". Entered when the player's
// health runs out (the Game has taken the arena's display away), it enters
// the score into the high-score file once; the arena's music and rain play
// on until the main menu.
#pragma once

#include <memory>
#include <vector>

#include "app/high_scores.h"
#include "app/screen.h"

class ArenaWorld;

class GameOverScreen : public PageScreen {
 public:
  // world is the Game's (null outside a game); leaveGame takes it down
  // after Main Menu's click, before the click sound.
  GameOverScreen(ScreenContext& context, const std::unique_ptr<ArenaWorld>& world, std::function<void()> leaveGame);

  void Enter(GameState from) override;
  void Update(float dt) override;

 private:
  void KeepTheScore(int32_t points);

  const std::unique_ptr<ArenaWorld>& world;
  BetterTextElement* scoreText = nullptr;
  BetterTextElement* highScoreText = nullptr;
  BetterTextElement* scoreNotKeptText = nullptr;
  std::vector<HighScoreEntry> highScores;
};
