// A whole game session through the real program: Start builds the world,
// the countdown starts wave 1 and robots come out, Escape pauses and
// resumes, and the pause menu's Main Menu takes the world down and writes
// the statistics file.
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/player_statistics.h"
#include "menu_script.h"
#include "platform/system.h"

namespace {

// Centres of the pause menu's buttons (x = 0.75 w, from the page's layout).
constexpr ScreenPoint kResumeButton{1440, 420}, kPauseOptionsButton{1440, 600}, kPauseMainMenuButton{1440, 780};

constexpr const char* kFields =
    "seed 3\n"
    "report state previousState world playerHealth enemies round countdown page:mainMenu page:hud "
    "visible:reticle page:pause sound:battle sound:menu missingFiles\n";

constexpr const char* kNoEnemies = "0 melee:0 bomb:0 laser:0 chain:0 rocket:0 boss:0";

class PlayingSession : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove(statisticsFile); }
  void TearDown() override { std::filesystem::remove(statisticsFile); }
  const std::string statisticsFile = StatisticsFileName(platform::GetUserName());
};

TEST_F(PlayingSession, StartCountdownWavePauseAndBackToTheMenu) {
  // 60 frames a second: Start at frames 5-7, the countdown of 5 s is over
  // near frame 310, the first robot leaves a spawn point 0.35 s later.
  const ReportSections r = RunScript(std::string(kFields) + SkipSplash() + ClickAt(5, kStartButton) +
                                     "9 dump\n200 dump\n400 dump\n" + TapKey(410) + "413 dump\n" + TapKey(420) +
                                     "423 dump\n" + TapKey(430) + ClickAt(435, kPauseMainMenuButton) +
                                     "440 dump\n442 quit\n");
  ExpectFields(r, "frame 9",
               {{"state", "4"}, {"world", "1"}, {"playerHealth", "500"}, {"enemies", kNoEnemies}, {"round", "0"},
                {"page:mainMenu", "0"}, {"visible:reticle", "1"}, {"sound:battle", "playing"}});

  const float counting = std::stof(r.at("frame 200").at("countdown"));
  EXPECT_EQ(r.at("frame 200").at("round"), "0");
  EXPECT_LT(counting, 5.0f);
  EXPECT_GT(counting, 0.0f);

  ExpectFields(r, "frame 400", {{"state", "4"}, {"round", "1"}, {"countdown", "0.000000"}});
  EXPECT_NE(r.at("frame 400").at("enemies"), kNoEnemies) << "robots come out once wave 1 starts";

  ExpectFields(r, "frame 413",
               {{"state", "2"}, {"page:pause", "1"}, {"page:hud", "0"}, {"sound:battle", "paused"}});
  ExpectFields(r, "frame 423",
               {{"state", "4"}, {"page:pause", "0"}, {"visible:reticle", "1"}, {"sound:battle", "playing"}});
  ExpectFields(r, "frame 440",
               {{"state", "1"}, {"world", "0"}, {"playerHealth", "none"}, {"enemies", "none"},
                {"page:mainMenu", "1"}, {"sound:menu", "playing"}});
  EXPECT_EQ(r.at("final").at("missingFiles"), "0");
  EXPECT_TRUE(std::filesystem::exists(statisticsFile)) << "the tear-down writes the statistics file";
}

// Options opened from the pause menu and closed by Escape (held for three
// frames, which must not resume at once) or the pad's B: the pause menu is
// back, and Escape or Start resumes the game with its music and rain.
TEST_F(PlayingSession, EscapeOrStartResumesAfterThePauseMenusOptions) {
  const struct {
    const char* name;
    const char* closeAndResume;
  } ways[] = {{"keyboard", "35 key down 27\n38 key up 27\n45 key down 27\n46 key up 27\n"},
              {"pad", "32 pad connect\n35 pad down b\n36 pad up b\n45 pad down start\n46 pad up start\n"}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const ReportSections r =
        RunScript("seed 3\nreport state page:pause page:options sound:battle sound:rain\n" + SkipSplash() +
                  ClickAt(5, kStartButton) + TapKey(20) + ClickAt(25, kPauseOptionsButton) + "30 dump\n" +
                  way.closeAndResume + "38 dump\n47 dump\n48 quit\n");
    ExpectFields(r, "frame 30", {{"state", "3"}, {"page:options", "1"}});
    ExpectFields(r, "frame 38", {{"state", "2"}, {"page:pause", "1"}, {"page:options", "0"}});
    ExpectFields(r, "frame 47",
                 {{"state", "4"}, {"page:pause", "0"}, {"sound:battle", "playing"}, {"sound:rain", "playing"}});
  }
}

// A second game in the same run starts from a fresh world: round 0, the
// full countdown, no enemies; closing the window mid-game frees that world.
TEST_F(PlayingSession, ASecondGameStartsFromAFreshWorld) {
  const ReportSections r = RunScript(std::string(kFields) + SkipSplash() + ClickAt(5, kStartButton) +
                                     TapKey(400) + ClickAt(405, kPauseMainMenuButton) + ClickAt(415, kStartButton) +
                                     "420 dump\n" + "421 close\n");
  ExpectFields(r, "frame 420", {{"state", "4"}, {"world", "1"}, {"round", "0"}, {"enemies", kNoEnemies}});
  EXPECT_GT(std::stof(r.at("frame 420").at("countdown")), 4.5f);
}

// Long frames run as many 1/60 s steps as they hold: the countdown keeps
// pace with the clock down to 4 frames a second (15 steps a frame); beyond
// that each frame moves the arena by 0.25 s and the report says how much
// time was dropped. At every rate the player held against the wall at
// x = 56.356 stops there standing on the ground.
TEST_F(PlayingSession, LongFramesRunManyStepsAndWallsHold) {
  struct Case {
    const char* frametime;
    const char* steps;
    float countdownDrop, slowed;  // over frames 10 to 14
  };
  for (const Case& c : {Case{"100", "6", 0.4f, 0.0f}, Case{"250", "15", 1.0f, 0.0f}, Case{"500", "15", 1.0f, 1.0f}}) {
    SCOPED_TRACE(c.frametime);
    const ReportSections r = RunScript(
        "seed 3\nframetime " + std::string(c.frametime) + "\nreport countdown playerPosition steps slowedSeconds\n" +
        SkipSplash() + ClickAt(5, kStartButton) +
        "10 place-player 50 0\n10 dump\n11 key down 65\n14 dump\n20 dump\n21 quit\n");
    const auto number = [&](const char* frame, const char* field) { return std::stof(r.at(frame).at(field)); };
    EXPECT_EQ(r.at("frame 14").at("steps"), c.steps);
    EXPECT_NEAR(number("frame 10", "countdown") - number("frame 14", "countdown"), c.countdownDrop, 1e-4f);
    EXPECT_NEAR(number("frame 14", "slowedSeconds") - number("frame 10", "slowedSeconds"), c.slowed, 1e-4f);
    for (const char* frame : {"frame 14", "frame 20"}) {  // before the first wave at every rate
      float x = 0, y = 0, z = 0;
      ASSERT_EQ(std::sscanf(r.at(frame).at("playerPosition").c_str(), "%f,%f,%f", &x, &y, &z), 3) << frame;
      EXPECT_GT(x, 54.5f) << frame << ": the player walks up to the wall";
      EXPECT_LT(x, 56.356f) << frame << ": and not into it";
      EXPECT_NEAR(y, 1.0f, 0.1f) << frame;
      EXPECT_NEAR(z, 0.0f, 0.5f) << frame;
    }
  }
}

}  // namespace
