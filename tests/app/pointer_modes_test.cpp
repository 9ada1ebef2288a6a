// Where the pointer is captured: relative mouse mode only while the mouse
// turns the camera. On a real X server an absolute pointer move (the server
// warping the pointer, as a tablet or `xdotool mousemove` does) and the
// pad's virtual cursor must reach the menus; headless the game's decision is
// read back directly.
#include "menu_script.h"
#include "virtual_screen.h"

namespace {

// Starts a game from the main menu with absolute pointer moves only, then
// checks the capture while playing, paused and playing again.
TEST_F(RealScreen, AbsolutePointerPressesStartAndOnlyMouseLookCapturesIt) {
  VirtualScreen screen("1920x1080x24", folder);
  ASSERT_FALSE(screen.display.empty()) << "Xvfb did not start";
  const ReportSections r = ParseReport(RunScriptOnDisplay(screen.display, folder, R"(
    report state cursor relativeMouse
    1 key down 27
    2 key up 27
    5 mouse warp 700 300
    7 dump
    8 mouse warp 960 260
    10 dump
    11 mouse down left
    12 mouse up left
    20 dump
    21 key down 27
    22 key up 27
    25 dump
    26 key down 27
    27 key up 27
    30 dump
    31 quit
  )"));
  EXPECT_EQ(r.at("frame 7").at("cursor"), "700,300") << "the menu cursor follows the pointer";
  EXPECT_EQ(r.at("frame 7").at("relativeMouse"), "0");
  EXPECT_EQ(r.at("frame 10").at("cursor"), "960,260");
  EXPECT_EQ(r.at("frame 20").at("state"), "4") << "Start was pressed";
  EXPECT_EQ(r.at("frame 20").at("relativeMouse"), "1") << "mouse look captures the pointer";
  EXPECT_EQ(r.at("frame 25").at("state"), "2");
  EXPECT_EQ(r.at("frame 25").at("relativeMouse"), "0") << "the pause menu gives it back";
  EXPECT_EQ(r.at("frame 25").at("cursor"), "960,200") << "the pause menu places the cursor";
  EXPECT_EQ(r.at("frame 30").at("relativeMouse"), "1");
}

// A pad-only player: the left stick moves the cursor up from the centre onto
// Start, A presses it; the pointer is never captured, even while playing.
TEST_F(RealScreen, PadAloneMovesTheCursorOntoStartAndPressesIt) {
  VirtualScreen screen("1920x1080x24", folder);
  ASSERT_FALSE(screen.display.empty()) << "Xvfb did not start";
  // 1250 pixels a second at the default sensitivity: 13 frames of full
  // stick take the cursor from 540 to about 269.
  const ReportSections r = ParseReport(RunScriptOnDisplay(screen.display, folder, R"(
    report state cursor relativeMouse checked:controllerCheckBox
    1 key down 27
    2 key up 27
    4 pad connect
    6 pad axis lefty -1
    19 pad axis lefty 0
    22 dump
    23 pad down a
    24 pad up a
    30 dump
    31 quit
  )"));
  const std::string cursor = r.at("frame 22").at("cursor");
  EXPECT_EQ(cursor.substr(0, cursor.find(',')), "960");
  EXPECT_NEAR(std::stoi(cursor.substr(cursor.find(',') + 1)), 269, 3) << cursor;
  EXPECT_EQ(r.at("frame 22").at("checked:controllerCheckBox"), "1");
  EXPECT_EQ(r.at("frame 30").at("state"), "4") << "Start was pressed with the pad";
  EXPECT_EQ(r.at("frame 30").at("relativeMouse"), "0") << "the pad turns the camera: no capture";
}

// The decision itself, headless: only Playing with the box unchecked.
TEST(PointerModes, MouseTurnsTheCameraOnlyWhilePlayingWithoutThePadBox) {
  const ReportSections r = RunScript(SkipSplash() + "report state mouseLook\n4 dump\n" + ClickAt(5, kStartButton) +
                                     "12 dump\n13 key down 27\n14 key up 27\n16 dump\n17 key down 27\n18 key up 27\n"
                                     "19 pad connect\n21 dump\n22 quit\n");
  EXPECT_EQ(r.at("frame 4").at("mouseLook"), "0");
  EXPECT_EQ(r.at("frame 12").at("state"), "4");
  EXPECT_EQ(r.at("frame 12").at("mouseLook"), "1");
  EXPECT_EQ(r.at("frame 16").at("state"), "2");
  EXPECT_EQ(r.at("frame 16").at("mouseLook"), "0");
  EXPECT_EQ(r.at("frame 21").at("state"), "4");
  EXPECT_EQ(r.at("frame 21").at("mouseLook"), "0") << "a pad seen checks the box: the stick turns the camera";
}

}  // namespace
