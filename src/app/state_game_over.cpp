// The GameOver state: the arena's display goes, the score is entered into
// the high-score file and the game-over page shows it with the table's
// first ten entries (and a line when the file could not take it) until the
// player returns to the main menu.
#include <cstdio>
#include <string>

#include "app/game.h"
#include "arena_world/arena_world.h"
#include "platform/random.h"
#include "platform/system.h"

namespace {
constexpr const char* kGameOverVoice = "Assets/Audio/WorldSounds/IfYouHadAChance.wav";
}

void Game::UpdateGameOver() {
  cursorImage->SetVisible(true);
  if (!WorldExists()) return;  // only a state forced by a test script gets here without a game
  Player& player = *world->player;
  if (player.health != 0) player.health = 0;
  HideArenaOverlays();
  if (IsShown(hudElements)) {
    ShowHud(false);
    PutCursorAt(960, 200);
    // One game in five ends with a voice line at the player's body.
    if (platform::Rand() % 5 == 0)
      PlayWorldSound(world->spawner->GetSounds(), sounds.audioEngine.get(), kGameOverVoice, player.body->position,
                     Volumes().global);
  }
  if (IsShown(gameOverElements)) return;
  scoreText->SetText("You Ended With " + std::to_string(player.points) + " Points!! Try To Do Better Next Time");
  KeepTheScore();
  highScoreText->SetText(HighScoreTableText(highScores));
  Expect(ShowGameOver(true), "Failed To Enable Game Over Menu");
}

// Enters the score into the file. Where the file cannot take it, the page
// and stderr say so and why, and the table shows the file as it is.
void Game::KeepTheScore() {
  LoadHighScores(highScores);
  InsertHighScore(highScores, world->player->points, platform::GetUserName());
  std::string error;
  if (!SaveHighScores(highScores, DefaultHighScoresPath(), error)) {
    std::fprintf(stderr, "Gearwrack could not keep the score of this game: %s\n", error.c_str());
    LoadHighScores(highScores);
  }
  scoreNotKeptText->SetText(error.empty() ? "" : "Your score could not be kept: " + error);
}

// Everything drawn over the arena outside the display's own list. The
// survive banner goes too: a hazard can end the game before wave 1.
void Game::HideArenaOverlays() {
  lowHealthOverlay->SetVisible(false);
  ShowHitIndicators(false);
  ShowBossBar(false);
  for (BaseUIElement* element : {static_cast<BaseUIElement*>(shopPromptText), static_cast<BaseUIElement*>(decoyIcon),
                                 static_cast<BaseUIElement*>(decoyKeyText), static_cast<BaseUIElement*>(surviveText)})
    element->SetVisible(false);
}
