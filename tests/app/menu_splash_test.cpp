// The splash: the two logos in turn, the exact switch times, the skip by
// Escape or the pad's Start, and the switch to pad wording.
#include "menu_script.h"

namespace {

// Each logo keeps the frame in which the timer equals its limit and gives way only in the next: at
// 3.0 the first logo still shows, at 3.5 the second.
TEST(MenuSplash, LogosTakeTurnsAndTheExactSwitchTimesChangeNothing) {
  // Half-second frames put the splash timer exactly on 3 and on 6.
  const ReportSections r = RunScript(
      "frametime 500\n"
      "report state splashTimer visible:firstLogo visible:secondLogo visible:splashSkipText page:mainMenu "
      "sound:menu sound:battle\n"
      "5 dump\n6 dump\n7 dump\n12 dump\n13 dump\n14 dump\n15 quit\n");
  // Frame n reads n * 0.5 seconds, so frame 13 gives 6.5. Halves add up without rounding error,
  // which lets the timer be compared as exact text.
  const struct {
    const char* frame;
    const char* timer;
    const char* first;
    const char* second;
    const char* state;
  } expected[] = {
      {"frame 5", "2.500000", "1", "0", "0"},  {"frame 6", "3.000000", "1", "0", "0"},
      {"frame 7", "3.500000", "0", "1", "0"},  {"frame 12", "6.000000", "0", "1", "0"},
      {"frame 13", "6.500000", "0", "1", "1"},
  };
  for (const auto& e : expected) {
    const auto& dump = r.at(e.frame);
    EXPECT_EQ(dump.at("splashTimer"), e.timer) << e.frame;
    EXPECT_EQ(dump.at("visible:firstLogo"), e.first) << e.frame;
    EXPECT_EQ(dump.at("visible:secondLogo"), e.second) << e.frame;
    EXPECT_EQ(dump.at("state"), e.state) << e.frame;
    // Holds for frame 13 too: the state is already 1 there, but the skip text and the silence last
    // one frame longer.
    EXPECT_EQ(dump.at("visible:splashSkipText"), "1") << e.frame;
    EXPECT_EQ(dump.at("sound:menu"), "stopped") << e.frame;
  }
  // The page, the logos and the music follow the state one frame late, so they are checked here
  // and not in frame 13's row.
  const auto& menu = r.at("frame 14");
  EXPECT_EQ(menu.at("page:mainMenu"), "1");
  EXPECT_EQ(menu.at("visible:secondLogo"), "0");
  EXPECT_EQ(menu.at("visible:splashSkipText"), "0");
  EXPECT_EQ(menu.at("sound:menu"), "playing");
  EXPECT_EQ(menu.at("sound:battle"), "stopped");
}

// The pad is connected three frames before its Start press, so state 0 at frame 3 also shows that
// connecting alone does not skip. The state changes in the frame of the press; page and music are
// read one frame later.
TEST(MenuSplash, EscapeOrThePadsStartSkipsToTheMainMenu) {
  const struct {
    const char* name;
    const char* input;
  } skips[] = {{"Escape", "4 key down 27\n5 key up 27\n"}, {"pad Start", "1 pad connect\n4 pad down start\n"}};
  for (const auto& skip : skips) {
    const ReportSections r = RunScript(std::string("report state visible:firstLogo page:mainMenu sound:menu\n") +
                                       skip.input + "3 dump\n4 dump\n5 dump\n6 quit\n");
    EXPECT_EQ(r.at("frame 3").at("state"), "0") << skip.name;
    EXPECT_EQ(r.at("frame 4").at("state"), "1") << skip.name;
    EXPECT_EQ(r.at("frame 5").at("visible:firstLogo"), "0") << skip.name;
    EXPECT_EQ(r.at("frame 5").at("page:mainMenu"), "1") << skip.name;
    EXPECT_EQ(r.at("frame 5").at("sound:menu"), "playing") << skip.name;
  }
}

// Nothing in the script skips the splash, so the credits, shop and decoy texts must change while
// their own pages are still unopened.
TEST(MenuSplash, APadSwitchesEveryPromptToPadWordingAndChecksTheControllerBox) {
  const ReportSections r = RunScript(
      "report text:splashSkipText text:creditsSkipText text:shopPromptText text:decoyKeyText "
      "checked:controllerCheckBox enabled:controllerCheckBox\n"
      "0 dump\n2 pad connect\n4 dump\n5 quit\n");
  const struct {
    const char* field;
    const char* keyboard;
    const char* pad;
  } prompts[] = {
      {"text:splashSkipText", "Press Escape to Skip", "Press Start to Skip"},
      {"text:creditsSkipText", "Press Escape to Skip", "Press Start to Skip"},
      {"text:shopPromptText", "Press 'E' To Enter The Shop.", "Press B to Enter the Shop"},
      {"text:decoyKeyText", "Q", "Y"},
      {"checked:controllerCheckBox", "0", "1"},
      {"enabled:controllerCheckBox", "0", "1"},
  };
  // The frame 0 check proves the keyboard wording and the unchecked, disabled box came first, so
  // the pad connected at frame 2 caused the change.
  for (const auto& prompt : prompts) {
    EXPECT_EQ(r.at("frame 0").at(prompt.field), prompt.keyboard) << prompt.field;
    EXPECT_EQ(r.at("frame 4").at(prompt.field), prompt.pad) << prompt.field;
  }
}

}  // namespace
