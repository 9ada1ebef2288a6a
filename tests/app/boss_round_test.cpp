// A boss round in the real game's playing frame, driven in this process
// with a stepped clock: the boss bar follows the boss at the front of the
// enemy list, the kill pays once, and the round clears once the death clip
// has played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/application.h"
#include "app/player_statistics.h"
#include "arena_world/arena_world.h"
#include "platform/clock.h"
#include "platform/system.h"

namespace {

constexpr double kFrameSeconds = 0.05;

// Runs the whole application for each test; `clock` is declared before `app` so that it is
// destroyed after it.
class BossRound : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallClock(&clock);
    platform::SetUnattended(true);
    // The last argument 0 keeps a driver already set in the environment; otherwise OpenAL Soft
    // plays into its null output.
    setenv("ALSOFT_DRIVERS", "null", 0);
    ASSERT_TRUE(app.Initialize());
    game().SetUpWorld();
    game().SetState(GameState::Playing);
  }
  void TearDown() override {
    game().TearDownWorld();
    app.Shutdown();
    platform::UseSystemClock();
    std::filesystem::remove(StatisticsFileName(platform::GetUserName()));
  }
  Game& game() { return *app.game; }
  void Frame() {
    clock.Advance(kFrameSeconds);
    game().Update();
  }
  // Whole pixels with the fraction cut off, so that a third of the bar can be compared by integer
  // division.
  int FillWidth() const { return static_cast<int>(app.game->hud->bossBarFill->GetSize().x); }
  int BackWidth() const { return static_cast<int>(app.game->hud->bossBarBack->GetSize().x); }

  platform::SteppedClock clock{100000};
  Application app;
};

TEST_F(BossRound, TheBarFollowsTheBossAndItsKillPaysOnceAndClearsTheRound) {
  game().round = 3;  // the boss wave's round has started
  game().roundCleared = false;
  game().countdown = 0.0f;
  auto& boss = static_cast<Boss&>(game().world->spawner->Spawn(
      RobotKind::SpiderBoss, 0.0f, 45.0f, *game().world->physics, game().sounds.audioEngine.get()));
  Frame();
  EXPECT_TRUE(IsShown(game().hud->bossBar));
  EXPECT_EQ(FillWidth(), BackWidth());

  boss.health = static_cast<float>(boss.maxHealth) / 3.0f;
  Frame();
  EXPECT_EQ(FillWidth(), BackWidth() / 3);

  // Taken before the kill and compared after the last frame, so a payment repeated during the
  // death clip would show as more than 100.
  const int32_t gold = game().world->player->gold;
  boss.health = -5.0f;
  int frames = 0;
  // The cap of 60 frames, 3 seconds, makes a boss that never leaves the list fail the test instead
  // of hanging it.
  for (; frames < 60 && !game().world->spawner->GetEnemies().empty(); ++frames) Frame();
  // 1.2 s is 24 frames of 0.05 s; the tolerance allows two frames either way.
  EXPECT_NEAR(frames * kFrameSeconds, 1.2, 2.0 * kFrameSeconds) << "the death clip plays out first";
  EXPECT_EQ(game().world->player->gold - gold, 100);
  EXPECT_TRUE(game().roundCleared);
  EXPECT_TRUE(game().hud->shopPromptText->IsVisible());
  EXPECT_FALSE(IsShown(game().hud->bossBar)) << "no boss, no bar";
}

TEST_F(BossRound, TheBarShowsOnlyOnBossRoundsWithTheBossInFront) {
  game().roundCleared = false;
  game().countdown = 0.0f;
  const auto spawn = [&](RobotKind kind, float x) {
    game().world->spawner->Spawn(kind, x, 45.0f, *game().world->physics, game().sounds.audioEngine.get());
  };
  spawn(RobotKind::SpiderBoss, 0.0f);
  spawn(RobotKind::Melee, 40.0f);
  struct Case {
    uint32_t round;
    bool shown;
  };
  // Rounds 6 and 9 are multiples of three and show the bar, 7 is not; 0 divides by three too but
  // must not show it.
  for (const Case& c : {Case{6, true}, Case{7, false}, Case{0, false}, Case{9, true}}) {
    game().round = c.round;
    Frame();
    EXPECT_EQ(IsShown(game().hud->bossBar), c.shown) << "round " << c.round;
  }
  // `round` is still 9 from the loop, so only the new order, with the melee robot first, can hide
  // the bar.
  game().world->spawner->DestroyAll(*game().world->physics);
  spawn(RobotKind::Melee, 40.0f);
  spawn(RobotKind::SpiderBoss, 0.0f);
  Frame();
  EXPECT_FALSE(IsShown(game().hud->bossBar)) << "a robot in front of the boss";
}

}  // namespace
