// The credits: the text from "Credits.txt" scrolls 120 pixels a second and
// the page returns to the main menu after ten seconds, or at once on
// Escape or the pad's Start, with the text put back below the screen.
#include "menu_script.h"

namespace {

constexpr const char* kFields =
    "report state page:credits page:mainMenu sound:menu position:creditsTitle position:creditsText "
    "creditsTimer text:creditsText\n";
constexpr const char* kTitleStart = "260,1080";
constexpr const char* kTextStart = "460,1300";

TEST(MenuCredits, Scroll120PixelsASecondAndReturnAfterTenSeconds) {
  // Quarter-second frames: the click acts in frame 7 and the credits count
  // 0.25 s from that frame on, so frame 46 is at exactly 10 s and 47 past it.
  const ReportSections r =
      RunScript(std::string("frametime 250\n") + kFields + SkipSplash() + ClickAt(5, kCreditsButton) +
                "8 dump\n9 dump\n46 dump\n47 dump\n48 dump\n49 quit\n");
  const auto& first = r.at("frame 8");
  EXPECT_EQ(first.at("state"), "7");
  EXPECT_EQ(first.at("page:credits"), "1");
  EXPECT_EQ(first.at("page:mainMenu"), "0");
  EXPECT_EQ(first.at("sound:menu"), "stopped");
  EXPECT_NE(first.at("text:creditsText").find("Game design"), std::string::npos);
  EXPECT_EQ(first.at("position:creditsTitle"), "260,1020");  // frames 7 and 8: half a second
  EXPECT_EQ(r.at("frame 9").at("position:creditsTitle"), "260,990");
  EXPECT_EQ(r.at("frame 9").at("position:creditsText"), "460,1210");
  // After ten seconds at 4 frames a second the text has risen 1200 pixels,
  // as far as two pixels a frame take it at 60.
  EXPECT_EQ(r.at("frame 46").at("position:creditsText"), "460,100");

  EXPECT_EQ(r.at("frame 46").at("state"), "7");
  const auto& ended = r.at("frame 47");
  EXPECT_EQ(ended.at("state"), "1");
  EXPECT_EQ(ended.at("creditsTimer"), "0.000000");
  EXPECT_EQ(ended.at("position:creditsTitle"), kTitleStart);
  EXPECT_EQ(ended.at("position:creditsText"), kTextStart);
  const auto& menu = r.at("frame 48");
  EXPECT_EQ(menu.at("page:credits"), "0");
  EXPECT_EQ(menu.at("page:mainMenu"), "1");
  EXPECT_EQ(menu.at("sound:menu"), "playing");
}

TEST(MenuCredits, EscapeOrThePadsStartEndsThemAtOnce) {
  const struct {
    const char* name;
    const char* input;
  } skips[] = {{"Escape", "20 key down 27\n21 key up 27\n"}, {"pad Start", "15 pad connect\n20 pad down start\n"}};
  for (const auto& skip : skips) {
    const ReportSections r = RunScript(std::string(kFields) + SkipSplash() + ClickAt(5, kCreditsButton) + skip.input +
                                       "20 dump\n22 dump\n23 quit\n");
    const auto& left = r.at("frame 20");
    EXPECT_EQ(left.at("state"), "1") << skip.name;
    EXPECT_EQ(left.at("creditsTimer"), "0.000000") << skip.name;
    EXPECT_EQ(left.at("position:creditsTitle"), kTitleStart) << skip.name;
    EXPECT_EQ(left.at("position:creditsText"), kTextStart) << skip.name;
    EXPECT_EQ(r.at("frame 22").at("page:mainMenu"), "1") << skip.name;
    EXPECT_EQ(r.at("frame 22").at("sound:menu"), "playing") << skip.name;
  }
}

}  // namespace
