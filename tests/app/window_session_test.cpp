// The window headless: a window the desktop resizes keeps the pointer on
// the layout point it shows, F11 and Alt+Enter switch desktop full screen,
// and the command line the game accepts.
#include "app/launch_options.h"
#include "menu_script.h"

namespace {

// 960 x 720 holds the picture at 960 x 540 with 90-pixel bars above and
// below: Start's centre (960, 260) shows at (480, 220).
TEST(WindowSession, AResizedWindowMapsThePointerThroughThePicture) {
  // The resize comes at frame 3 so that both later pointer positions, the one in the bar and the
  // click, are given in the 960 x 720 window. The size and the picture's place are checked first
  // because the cursor figures rest on them.
  const ReportSections r = RunScript(SkipSplash() + "report state cursor picture client\n3 resize 960 720\n"
                                     "5 mouse move 480 50\n6 dump\n" + ClickAt(7, {480, 220}) + "12 dump\n13 quit\n");
  EXPECT_EQ(r.at("frame 6").at("client"), "960x720");
  EXPECT_EQ(r.at("frame 6").at("picture"), "0,90,960x540");
  // The expected numbers follow from taking the middle of the window pixel, removing the bar and
  // doubling: x is 480.5 * 2 = 961, y is (50.5 - 90) * 2 = -79. The result is not clamped to the
  // layout.
  EXPECT_EQ(r.at("frame 6").at("cursor"), "961,-79") << "a point in the bar lies outside the layout";
  // By the same sum y is (220.5 - 90) * 2 = 261, one unit off the nominal centre because of the
  // half pixel.
  EXPECT_EQ(r.at("frame 12").at("cursor"), "961,261");
  EXPECT_EQ(r.at("frame 12").at("state"), "4") << "the click at Start's scaled place starts a game";
}

TEST(WindowSession, F11AndAltEnterSwitchFullScreenAndBack) {
  // Each dump follows a release, so it shows the settled mode. Key 13 goes down first while 18 is
  // held and again after 18 is up; the mode of frame 13 must survive that second press.
  const ReportSections r = RunScript(R"(
    report fullscreen windowRect
    2 dump
    3 key down 122
    4 key up 122
    5 dump
    6 key down 122
    7 key up 122
    8 dump
    9 key down 18
    10 key down 13
    11 key up 13
    12 key up 18
    13 dump
    14 key down 13
    15 key up 13
    16 dump
    17 quit
  )");
  EXPECT_EQ(r.at("frame 2").at("fullscreen"), "0");
  EXPECT_EQ(r.at("frame 5").at("fullscreen"), "1");
  EXPECT_EQ(r.at("frame 8").at("fullscreen"), "0");
  EXPECT_EQ(r.at("frame 8").at("windowRect"), r.at("frame 2").at("windowRect")) << "back where it was";
  EXPECT_EQ(r.at("frame 13").at("fullscreen"), "1");
  EXPECT_EQ(r.at("frame 16").at("fullscreen"), "1") << "Enter without Alt changes nothing";
}

TEST(LaunchOptions, RenderScaleTakesAutoOrAScaleInRange) {
  // A refused row's automatic and fixed values are placeholders that are not compared. In the last
  // row the option is followed by another option instead of a value.
  const struct {
    std::vector<std::string> arguments;
    bool ok, automatic;
    float fixed;
  } cases[] = {
      {{"--render-scale", "auto"}, true, true, 1.0f},
      {{"--render-scale", "0.5", "--fullscreen"}, true, false, 0.5f},
      {{"--render-scale", "1"}, true, false, 1.0f},
      {{"--render-scale"}, false, false, 0.0f},
      {{"--render-scale", "0.1"}, false, false, 0.0f},
      {{"--render-scale", "--fullscreen"}, false, false, 0.0f},
  };
  for (const auto& c : cases) {
    LaunchOptions options;
    std::string error;
    const std::string line = c.arguments.back();
    ASSERT_EQ(ParseLaunchOptions(c.arguments, options, error), c.ok) << line;
    if (!c.ok) {
      EXPECT_NE(error.find("--render-scale"), std::string::npos) << error;
      continue;
    }
    // Stops the test here if no scale was set, since the next lines dereference it.
    ASSERT_TRUE(options.renderScale) << line;
    EXPECT_EQ(options.renderScale->automatic, c.automatic) << line;
    // Exact comparison works because 0.5 and 1 have exact binary forms.
    EXPECT_EQ(options.renderScale->fixed, c.fixed) << line;
  }
}

TEST(LaunchOptions, ReadsWhatItKnowsAndNamesWhatItDoesNot) {
  const struct {
    std::vector<std::string> arguments;
    bool ok, fullscreen, help;
  } cases[] = {
      {{}, true, false, false},
      {{"--fullscreen"}, true, true, false},
      {{"--help"}, true, false, true},
      {{"-h", "--fullscreen"}, true, true, true},
      {{"--full"}, false, false, false},
      {{"fullscreen"}, false, false, false},
      {{""}, false, false, false},
  };
  for (const auto& c : cases) {
    LaunchOptions options;
    std::string error;
    // An empty argument list has no front element to name.
    const std::string line = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(ParseLaunchOptions(c.arguments, options, error), c.ok) << line;
    if (!c.ok) {
      // Each refused row holds a single argument, so back() is the one the error must quote; for
      // the empty argument that means finding ''.
      EXPECT_NE(error.find("'" + c.arguments.back() + "'"), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(options.fullscreen, c.fullscreen) << line;
    EXPECT_EQ(options.help, c.help) << line;
  }
  const std::string help = LaunchHelpText("gearwrack");
  for (const char* mention : {"--fullscreen", "--help", "--render-scale", "F11", "Alt+Enter"})
    EXPECT_NE(help.find(mention), std::string::npos) << mention;
}

}  // namespace
