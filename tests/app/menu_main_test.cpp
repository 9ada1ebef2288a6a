// The main menu: into Options and the Glossary and back by each way out,
// the music in each, Start, Quit, a visit of every page without a missing
// file, and the impossible state.
#include "menu_script.h"

namespace {

constexpr const char* kPageFields =
    "report state previousState page:mainMenu page:options page:glossary sound:menu sound:battle sound:shop "
    "sound:boss sound:rain\n";

struct WayBack {
  const char* name;
  std::string input;  // from frame 12 on
};

// The pad is plugged in only once the page shows: with the "Controller:"
// box checked the pad drives the pointer and the click would miss.
const WayBack kWaysBack[] = {
    {"Back button", ClickAt(12, kBackButton)},
    {"Escape", TapKey(12)},
    {"pad B", "10 pad connect\n12 pad down b\n13 pad up b\n"},
};

struct Page {
  const char* name;
  ScreenPoint button;
  const char* state;
  const char* menuMusic;  // the menu music stops in Options, plays on in the Glossary
};

const Page kPages[] = {{"options", kOptionsButton, "3", "stopped"}, {"glossary", kGlossaryButton, "8", "playing"}};

TEST(MenuMain, EveryPageOpensAndEveryWayBackReturnsToTheMainMenu) {
  for (const Page& page : kPages) {
    for (const WayBack& way : kWaysBack) {
      SCOPED_TRACE(std::string(page.name) + " left by " + way.name);
      const std::string pageField = std::string("page:") + page.name;
      const ReportSections r =
          RunScript(kPageFields + SkipSplash() + "4 dump\n" + ClickAt(5, page.button) + "9 dump\n" + way.input +
                    "14 dump\n16 dump\n17 quit\n");
      const auto& menu = r.at("frame 4");
      EXPECT_EQ(menu.at("state"), "1");
      EXPECT_EQ(menu.at("page:mainMenu"), "1");
      EXPECT_EQ(menu.at("sound:menu"), "playing");

      const auto& inside = r.at("frame 9");
      EXPECT_EQ(inside.at("state"), page.state);
      EXPECT_EQ(inside.at("previousState"), "1");
      EXPECT_EQ(inside.at(pageField), "1");
      EXPECT_EQ(inside.at("page:mainMenu"), "0");
      EXPECT_EQ(inside.at("sound:menu"), page.menuMusic);

      // Back in the main menu in the frame the way out acted in.
      const auto& back = r.at("frame 14");
      EXPECT_EQ(back.at("state"), "1");
      EXPECT_EQ(back.at("previousState"), page.state);
      EXPECT_EQ(r.at("frame 16").at(pageField), "0");
      EXPECT_EQ(r.at("frame 16").at("page:mainMenu"), "1");
      EXPECT_EQ(r.at("frame 16").at("sound:menu"), "playing");
      for (const char* other : {"sound:battle", "sound:shop", "sound:boss", "sound:rain"})
        EXPECT_EQ(r.at("frame 16").at(other), "stopped") << other;
    }
  }
}

TEST(MenuMain, EscapeOutOfTheGlossaryShowsTheMainMenuInTheSameFrame) {
  const ReportSections r =
      RunScript(kPageFields + SkipSplash() + ClickAt(5, kGlossaryButton) + "10 key down 27\n10 dump\n11 quit\n");
  const auto& frame = r.at("frame 10");
  EXPECT_EQ(frame.at("state"), "1");
  EXPECT_EQ(frame.at("page:mainMenu"), "1");
  EXPECT_EQ(frame.at("page:glossary"), "0");
}

TEST(MenuMain, QuitEndsTheLoopAtOnce) {
  const ReportSections r =
      RunScript("frametime 100\nreport state quitRequested gameSeconds\n" + SkipSplash() + ClickAt(5, kQuitButton));
  const auto& end = r.at("final");
  EXPECT_EQ(end.at("quitRequested"), "1");
  EXPECT_EQ(end.at("state"), "1");
  // The click acts in frame 7; without the quit the loop would run 600 more.
  EXPECT_LT(std::stod(end.at("gameSeconds")), 1.0);
}

TEST(MenuMain, StartLeavesTheMenuForPlaying) {
  const ReportSections r = RunScript("report state previousState\n" + SkipSplash() + ClickAt(5, kStartButton) +
                                     "8 dump\n9 quit\n");
  EXPECT_EQ(r.at("frame 8").at("state"), "4");
  EXPECT_EQ(r.at("frame 8").at("previousState"), "1");
}

// Splash, main menu, options, glossary, credits and back: every file each
// page needs is there.
TEST(MenuMain, AVisitOfEveryPageOpensEveryFile) {
  ::testing::internal::CaptureStderr();
  const ReportSections r =
      RunScript("frametime 100\nreport state missingFiles\n" + ClickAt(5, kOptionsButton) + TapKey(10) +
                ClickAt(13, kGlossaryButton) + TapKey(18) + ClickAt(21, kCreditsButton) + "130 dump\n" +
                ClickAt(135, kQuitButton));
  const std::string complaints = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(r.at("frame 130").at("state"), "1");  // the credits ended by themselves
  EXPECT_EQ(r.at("final").at("missingFiles"), "0");
  EXPECT_EQ(complaints.find("cannot"), std::string::npos) << complaints;
  EXPECT_EQ(complaints.find("Error"), std::string::npos) << complaints;
}

TEST(MenuMainDeathTest, AStateOutsideTheNineEndsTheGame) {
  for (const char* state : {"9", "12"}) {
    EXPECT_EXIT(RunScript(std::string("3 force-state ") + state + "\n7 quit\n"), ::testing::ExitedWithCode(255),
                "Error: CRITICAL! Game State Not Set")
        << state;
  }
}

}  // namespace
