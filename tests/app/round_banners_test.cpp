// What the arena shows between waves, through the real program: the shop
// prompt once a round is cleared, the countdown and the survive banner
// before wave 1, whatever pauses came in between; nothing of the arena's
// display stays over the shop page.
#include "menu_script.h"

namespace {

// 20 frames a second keep the 5 s countdowns short: Start acts at frame 7,
// wave 1 starts about 100 frames later (plus the frames spent paused) and
// has released its robots 30 frames after that.
constexpr const char* kFields =
    "seed 3\n"
    "frametime 50\n"
    "report state round roundCleared countdown visible:shopPromptText visible:countdownText "
    "visible:surviveText page:bossBar\n";

// A pause during the first countdown, one during wave 1: the countdown and
// "Survive..." come back after the first, the shop prompt shows once the
// wave is cleared and stays until the shop is entered.
TEST(RoundBanners, PausesHideNothingForTheRestOfTheRound) {
  const ReportSections r = RunScript(std::string(kFields) + SkipSplash() + ClickAt(5, kStartButton) + TapKey(30) +
                                     "32 dump\n" + TapKey(40) + "43 dump\n" + TapKey(125) + TapKey(135) +
                                     "170 remove-enemies\n171 dump\n173 dump\n200 dump\n" + TapKey(205) +
                                     TapKey(215) + "218 dump\n" + TapKey(220, 69) + "222 dump\n223 quit\n");
  ExpectFields(r, "frame 32", {{"state", "2"}, {"visible:countdownText", "0"}, {"visible:surviveText", "0"}});
  ExpectFields(r, "frame 43",
               {{"state", "4"}, {"round", "0"}, {"visible:countdownText", "1"}, {"visible:surviveText", "1"}});
  for (const char* frame : {"frame 171", "frame 173", "frame 200", "frame 218"})
    ExpectFields(r, frame,
                 {{"state", "4"},
                  {"round", "1"},
                  {"roundCleared", "1"},
                  {"visible:shopPromptText", "1"},
                  {"visible:countdownText", "0"},
                  {"visible:surviveText", "0"}});
  ExpectFields(r, "frame 222", {{"state", "5"}, {"visible:shopPromptText", "0"}});
}

// The pad's B opens the shop in the middle of a round; once that round is
// cleared the countdown runs in view, and the prompt, which could not be
// used, stays away.
TEST(RoundBanners, AfterAMidRoundShopVisitTheClearedRoundShowsItsCountdown) {
  const ReportSections r =
      RunScript(std::string(kFields) + SkipSplash() + ClickAt(5, kStartButton) +
                "20 pad connect\n120 pad down b\n121 pad up b\n125 pad down b\n126 pad up b\n128 dump\n" +
                "140 remove-enemies\n142 dump\n160 dump\n161 quit\n");
  ExpectFields(r, "frame 128", {{"state", "4"}, {"roundCleared", "0"}, {"visible:countdownText", "0"}});
  for (const char* frame : {"frame 142", "frame 160"})
    ExpectFields(r, frame, {{"roundCleared", "1"}, {"visible:countdownText", "1"}, {"visible:shopPromptText", "0"}});
}

// Entering the shop hides the boss bar of a boss round (entered by the
// pad's B mid-round) and a survive banner a script's `set wave` left.
TEST(RoundBanners, TheShopPageShowsNoArenaBanner) {
  const struct {
    const char* name;
    const char* steps;
  } visits[] = {
      {"pad B in a boss round", "20 pad connect\n100 set wave 3\n152 pad down b\n153 pad up b\n"},
      {"set wave before wave 1", "52 set wave 3\n52 key down 69\n53 key up 69\n"},
  };
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.name);
    const ReportSections r = RunScript(std::string(kFields) + SkipSplash() + ClickAt(5, kStartButton) + visit.steps +
                                       "156 dump\n157 quit\n");
    ExpectFields(r, "frame 156", {{"state", "5"}, {"page:bossBar", "0"}, {"visible:surviveText", "0"}});
  }
}

}  // namespace
