// The window as the desktop sees it: its class is the desktop entry's id and
// it carries the game's icon (read back from a real X server), and a window
// nobody can see is not drawn into.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/window.h"
#include "virtual_screen.h"

namespace {

// Minimised, hidden, or paused without the focus, the loop waits instead of
// drawing; restored, shown or focused again, it draws in that iteration.
TEST(IdleWindow, NothingIsDrawnWhileNobodyCanSeeItAndDrawingResumesAtOnce) {
  const ReportSections r = RunScript(R"(
report idle shown framesDrawn state
1 key down 27
2 key up 27
3 dump
4 window minimize
6 dump
9 window restore
9 dump
10 window hide
11 dump
12 window show
12 dump
15 mouse move 960 260
16 mouse down left
17 mouse up left
20 focus lost
21 dump
23 dump
24 focus gained
24 dump
26 quit
)");
  ExpectFields(r, "frame 3", {{"idle", "0"}, {"shown", "1"}, {"framesDrawn", "4"}});
  ExpectFields(r, "frame 6", {{"idle", "1"}, {"shown", "0"}, {"framesDrawn", "4"}});
  ExpectFields(r, "frame 9", {{"idle", "0"}, {"shown", "1"}, {"framesDrawn", "5"}});
  ExpectFields(r, "frame 11", {{"idle", "1"}, {"shown", "0"}, {"framesDrawn", "5"}});
  ExpectFields(r, "frame 12", {{"idle", "0"}, {"shown", "1"}, {"framesDrawn", "6"}});
  // Focus lost while playing pauses the game; the pause page is drawn once.
  ExpectFields(r, "frame 21", {{"idle", "1"}, {"state", "2"}});
  EXPECT_EQ(r.at("frame 23").at("framesDrawn"), r.at("frame 21").at("framesDrawn"));
  ExpectFields(r, "frame 24", {{"idle", "0"}, {"state", "2"}});
  EXPECT_EQ(std::stoi(r.at("frame 24").at("framesDrawn")), std::stoi(r.at("frame 23").at("framesDrawn")) + 1);
}

TEST_F(RealScreen, WindowClassIsTheDesktopEntrysIdAndTheWindowHasTheIcon) {
  if (std::system("command -v xprop > /dev/null") != 0) GTEST_SKIP() << "xprop is not installed";
  VirtualScreen screen("1920x1080x24", folder);
  ASSERT_FALSE(screen.display.empty());
  std::ofstream(folder / "session.txt") << "300 quit\n";
  const fs::path properties = folder / "properties.txt";
  // The properties are read while the game runs; the window is found by its title.
  const std::string command = "DISPLAY=" + screen.display + " SDL_VIDEODRIVER=x11 ./gearwrack-script '" +
                              (folder / "session.txt").string() + "' '" + (folder / "report.txt").string() +
                              "' & for i in $(seq 150); do xprop -display " + screen.display +
                              " -name Gearwrack WM_CLASS _NET_WM_ICON > '" + properties.string() +
                              "' 2>&1 && grep -q 'Icon (' '" + properties.string() +
                              "' && break; sleep 0.2; done; wait";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::stringstream text;
  text << std::ifstream(properties).rdbuf();
  const std::string id = platform::kDesktopId;
  EXPECT_NE(text.str().find("WM_CLASS(STRING) = \"" + id + "\", \"" + id + "\""), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("Icon (128 x 128):"), std::string::npos) << text.str().substr(0, 400);
}

}  // namespace
