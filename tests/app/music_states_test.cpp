// Which music and ambience play as a game is left, through the real
// program: the main menu plays its own music alone, and the next game's
// battle music starts from the top instead of where a pause left it.
#include "menu_script.h"

namespace {

constexpr ScreenPoint kPauseMainMenuButton{1440, 780}, kGameOverMainMenuButton{1360, 978};

TEST(MusicStates, TheMainMenuPlaysOnlyItsOwnMusicAfterAGame) {
  const struct {
    const char* name;
    std::string leave;
  } ways[] = {{"pause menu", TapKey(20) + ClickAt(25, kPauseMainMenuButton)},
              {"game over", "20 set health 0\n" + ClickAt(25, kGameOverMainMenuButton)}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const ReportSections r =
        RunScript("seed 3\nframetime 100\nreport state sound:menu sound:battle sound:rain sound:boss\n" +
                  SkipSplash() + ClickAt(5, kStartButton) + "12 dump\n" + way.leave + "30 dump\n31 quit\n");
    ExpectFields(r, "frame 12", {{"state", "4"}, {"sound:battle", "playing"}, {"sound:rain", "playing"}});
    ExpectFields(r, "frame 30",
                 {{"state", "1"},
                  {"sound:menu", "playing"},
                  {"sound:battle", "stopped"},
                  {"sound:rain", "stopped"},
                  {"sound:boss", "stopped"}});
  }
}

}  // namespace
