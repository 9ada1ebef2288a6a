#include "app/game_over_screen.h"

#include <cstdio>
#include <string>

#include "app/page_layout.h"
#include "arena_world/arena_world.h"
#include "platform/random.h"
#include "platform/system.h"

namespace {
constexpr const char* kGameOverVoice = "Assets/Audio/WorldSounds/IfYouHadAChance.wav";
}

GameOverScreen::GameOverScreen(ScreenContext& shared, const std::unique_ptr<ArenaWorld>& arenaWorld,
                               std::function<void()> leaveGame)
    : PageScreen(shared, "gameOver"), world(arenaWorld) {
  const float w = static_cast<float>(context.width), h = static_cast<float>(context.height);
  PageBuilder build = Build();
  scoreText =
      build.Text("scoreText", {Trunc(w / 2 - 600), Trunc(0.29f * h)}, "You Ended With 0 Points", "Coalition_24");
  build.Text("", {Trunc(w / 2 - 650), Trunc(0.1f * h)}, "Game Over", "GameOver150", kRed);
  highScoreText = build.Text("highScoreText", {Trunc(w / 2 - 650), Trunc(0.4f * h)}, "HighScores", "Coalition_24");
  scoreNotKeptText = build.Text("scoreNotKeptText", {Trunc(w / 2 - 650), Trunc(0.79f * h)}, "", "Coalition_24", kRed);
  // The world goes before the click sound here, unlike the pause menu's button.
  build.Button("gameOverMainMenuButton", {Trunc(w / 2 + 200), Trunc(0.85f * h)}, "Main Menu",
               [this, leaveGame = std::move(leaveGame)] {
                 context.setState(GameState::MainMenu);
                 leaveGame();
               });
  build.Image("", {0, 0}, "DrawingStuff/GameOverBackGround.dds", {context.width, context.height});
}

// Only a state forced by a test script gets here without a game.
void GameOverScreen::Enter(GameState from) {
  if (!world) return;
  Player& player = *world->player;
  player.health = 0;
  // One game in five ends with a voice line at the player's body.
  if (from == GameState::Playing && platform::Rand() % 5 == 0)
    PlayWorldSound(world->spawner->GetSounds(), context.sounds.audioEngine.get(), kGameOverVoice,
                   player.body->position, context.volumes().global);
  scoreText->SetText("You Ended With " + std::to_string(player.points) + " Points!! Try To Do Better Next Time");
  KeepTheScore(player.points);
  highScoreText->SetText(HighScoreTableText(highScores));
  PageScreen::Enter(from);
}

// The player stays dead, whatever a script sets.
void GameOverScreen::Update(float) {
  context.ui.GetCursorImage()->SetVisible(true);
  if (world && world->player->health != 0) world->player->health = 0;
}

// Enters the score into the file. Where the file cannot take it, the page
// and stderr say so and why, and the table shows the file as it is.
void GameOverScreen::KeepTheScore(int32_t points) {
  LoadHighScores(highScores);
  InsertHighScore(highScores, points, platform::GetUserName());
  std::string error;
  if (!SaveHighScores(highScores, DefaultHighScoresPath(), error)) {
    std::fprintf(stderr, "Gearwrack could not keep the score of this game: %s\n", error.c_str());
    LoadHighScores(highScores);
  }
  scoreNotKeptText->SetText(error.empty() ? "" : "Your score could not be kept: " + error);
}
