// The game on a real X server (Xvfb): a screenshot of the screen itself, not
// a read-back of the game's own buffers, shows the presented frame, and the
// window is placed by the centring rule on a screen smaller than itself.
// The root window is white, so any part of the screen the game fails to
// cover would show.
#include <stb/stb_image.h>

#include <cmath>

#include "virtual_screen.h"

namespace {

// The screen, captured after frame 30 was presented, shows exactly the
// frame the game drew, the right way up (the splash logo is far from
// symmetric, so a picture upside down or shifted would not match).
TEST_F(RealScreen, ScreenShowsThePresentedFrameTheRightWayUp) {
  VirtualScreen screen("1920x1080x24", folder);
  ASSERT_FALSE(screen.display.empty()) << "Xvfb did not start";
  const fs::path drawn = folder / "drawn.png", shown = folder / "shown.png";
  RunScriptOnDisplay(screen.display, folder,
                     "30 screenshot " + drawn.string() + "\n31 capture-screen " + (folder / "Xvfb_screen0").string() +
                         " " + shown.string() + "\n32 quit\n");
  int width = 0, height = 0, channels = 0, drawnWidth = 0, drawnHeight = 0;
  unsigned char* screenPixels = stbi_load(shown.c_str(), &width, &height, &channels, 4);
  unsigned char* framePixels = stbi_load(drawn.c_str(), &drawnWidth, &drawnHeight, &channels, 4);
  ASSERT_NE(screenPixels, nullptr) << "no screen capture was written";
  ASSERT_NE(framePixels, nullptr) << "no screenshot was written";
  ASSERT_EQ(width, drawnWidth);
  ASSERT_EQ(height, drawnHeight);
  size_t different = 0, nonBlack = 0;
  for (int i = 0; i < width * height * 4; i += 4) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(screenPixels[i + c] - framePixels[i + c]) > 2) {
        ++different;
        break;
      }
    if (framePixels[i] || framePixels[i + 1] || framePixels[i + 2]) ++nonBlack;
  }
  EXPECT_GT(nonBlack, static_cast<size_t>(width) * height / 10) << "the frame should show something";
  EXPECT_LT(different, static_cast<size_t>(width) * height / 1000) << different << " pixels differ";
  stbi_image_free(screenPixels);
  stbi_image_free(framePixels);
}

TEST_F(RealScreen, WindowIsCentredOnASmallerScreen) {
  VirtualScreen screen("1280x720x24", folder);
  ASSERT_FALSE(screen.display.empty()) << "Xvfb did not start";
  const std::string report = RunScriptOnDisplay(screen.display, folder, "report windowRect screen\n20 quit\n");
  EXPECT_NE(report.find("screen=1280x720"), std::string::npos) << report;
  EXPECT_NE(report.find("windowRect=-320,-180,1600,900"), std::string::npos) << report;
}

}  // namespace
