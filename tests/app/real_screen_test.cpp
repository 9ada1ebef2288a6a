// The game on a real X server (Xvfb): a screenshot of the screen itself, not
// a read-back of the game's own buffers, shows the presented frame, scaled to
// fit the window on screens of other sizes, in full screen and after the
// desktop resizes the window.
// The root window is white, so any part of the screen the game fails to
// cover would show.
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>

#include "platform/window_fit.h"
#include "virtual_screen.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  int At(int x, int y, int c) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + c]; }
};

Picture Load(const fs::path& path) {
  Picture picture;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
  if (!pixels) return {};
  picture.rgba.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 4);
  stbi_image_free(pixels);
  return picture;
}

// The frame as a linear filter shrinks or stretches it into a target pixel
// (the centre of the target pixel mapped back into the frame).
int Bilinear(const Picture& frame, const platform::PixelRect& place, int x, int y, int c) {
  const double u = (x - place.x + 0.5) * frame.width / place.width - 0.5;
  const double v = (y - place.y + 0.5) * frame.height / place.height - 0.5;
  const int u0 = std::clamp(static_cast<int>(std::floor(u)), 0, frame.width - 1);
  const int v0 = std::clamp(static_cast<int>(std::floor(v)), 0, frame.height - 1);
  const int u1 = std::min(u0 + 1, frame.width - 1), v1 = std::min(v0 + 1, frame.height - 1);
  const double fu = std::clamp(u - u0, 0.0, 1.0), fv = std::clamp(v - v0, 0.0, 1.0);
  const double top = frame.At(u0, v0, c) * (1 - fu) + frame.At(u1, v0, c) * fu;
  const double bottom = frame.At(u0, v1, c) * (1 - fu) + frame.At(u1, v1, c) * fu;
  return static_cast<int>(std::lround(top * (1 - fv) + bottom * fv));
}

// The captured screen shows the drawn frame scaled into place (screen pixels).
void ExpectScreenShowsScaled(const fs::path& screenPath, const fs::path& framePath, const platform::PixelRect& place) {
  const Picture screen = Load(screenPath), frame = Load(framePath);
  ASSERT_GT(screen.width, 0) << "no screen capture " << screenPath;
  ASSERT_GT(frame.width, 0) << "no screenshot " << framePath;
  ASSERT_LE(place.x + place.width, screen.width);
  ASSERT_LE(place.y + place.height, screen.height);
  size_t different = 0;
  for (int y = place.y; y < place.y + place.height; ++y)
    for (int x = place.x; x < place.x + place.width; ++x)
      for (int c = 0; c < 3; ++c)
        if (std::abs(screen.At(x, y, c) - Bilinear(frame, place, x, y, c)) > 12) {
          ++different;
          break;
        }
  EXPECT_LT(different, static_cast<size_t>(place.width) * place.height / 200) << different << " pixels differ";
}

// Every pixel of the rect (screen pixels) is black: the bars beside a
// letterboxed picture.
void ExpectBlack(const fs::path& screenPath, const platform::PixelRect& rect) {
  const Picture screen = Load(screenPath);
  ASSERT_GE(screen.width, rect.x + rect.width);
  ASSERT_GE(screen.height, rect.y + rect.height);
  size_t lit = 0;
  for (int y = rect.y; y < rect.y + rect.height; ++y)
    for (int x = rect.x; x < rect.x + rect.width; ++x)
      if (screen.At(x, y, 0) || screen.At(x, y, 1) || screen.At(x, y, 2)) ++lit;
  EXPECT_EQ(lit, 0u) << "lit pixels in the bar at " << rect.x << "," << rect.y;
}

// The screen, captured after frame 30 was presented, shows exactly the
// frame the game drew, the right way up (the splash logo is far from
// symmetric, so a picture upside down or shifted would not match). The
// window is the picture's size, so the frame is drawn straight into it and
// presented by a swap.
TEST_F(RealScreen, ScreenShowsThePresentedFrameTheRightWayUp) {
  VirtualScreen screen("1920x1080x24", folder);
  ASSERT_FALSE(screen.display.empty()) << "Xvfb did not start";
  const fs::path drawn = folder / "drawn.png", shown = folder / "shown.png";
  const ReportSections r = ParseReport(RunScriptOnDisplay(
      screen.display, folder,
      "report present\n30 screenshot " + drawn.string() + "\n30 dump\n31 capture-screen " +
          (folder / "Xvfb_screen0").string() + " " + shown.string() + "\n32 quit\n"));
  EXPECT_EQ(r.at("frame 30").at("present"), "swap");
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

// A laptop screen: the window fills it and shows the whole main menu and,
// in a game, the whole head-up display, scaled; the pointer at Start's
// scaled place presses Start. The desktop then makes the window smaller:
// the picture shrinks into it with black bars and the pointer still finds
// the pause menu's Resume.
TEST_F(RealScreen, ALaptopScreenShowsEverythingScaledAndClicksLandOnTheScaledButtons) {
  VirtualScreen screen("1366x768x24", folder);
  ASSERT_FALSE(screen.display.empty()) << "Xvfb did not start";
  const std::string fb = (folder / "Xvfb_screen0").string(), f = folder.string();
  const ReportSections r = ParseReport(RunScriptOnDisplay(
      screen.display, folder,
      "report state windowRect picture present\n1 key down 27\n2 key up 27\n"
      "5 mouse warp 683 185\n8 screenshot " + f + "/menu.png\n9 capture-screen " + fb + " " + f + "/menu-screen.png\n"
      "10 mouse down left\n11 mouse up left\n12 dump\n"
      "40 screenshot " + f + "/hud.png\n41 capture-screen " + fb + " " + f + "/hud-screen.png\n"
      "42 key down 27\n43 key up 27\n45 resize 1000 700\n"
      "50 screenshot " + f + "/pause.png\n51 capture-screen " + fb + " " + f + "/pause-screen.png\n52 dump\n"
      "53 mouse warp 750 287\n55 mouse down left\n56 mouse up left\n60 dump\n61 quit\n"));
  EXPECT_EQ(r.at("frame 12").at("windowRect"), "0,0,1366,768");
  EXPECT_EQ(r.at("frame 12").at("picture"), "0,0,1365x768");
  EXPECT_EQ(r.at("frame 12").at("present"), "copy") << "a window smaller than the picture gets a scaled copy";
  EXPECT_EQ(r.at("frame 12").at("state"), "4") << "the click at Start's scaled place starts a game";
  ExpectScreenShowsScaled(folder / "menu-screen.png", folder / "menu.png", {0, 0, 1365, 768});
  ExpectScreenShowsScaled(folder / "hud-screen.png", folder / "hud.png", {0, 0, 1365, 768});
  EXPECT_EQ(r.at("frame 52").at("state"), "2");
  EXPECT_EQ(r.at("frame 52").at("windowRect"), "0,0,1000,700");
  EXPECT_EQ(r.at("frame 52").at("picture"), "0,69,1000x562");
  ExpectScreenShowsScaled(folder / "pause-screen.png", folder / "pause.png", {0, 69, 1000, 562});
  ExpectBlack(folder / "pause-screen.png", {0, 0, 1000, 69});
  ExpectBlack(folder / "pause-screen.png", {0, 631, 1000, 69});
  EXPECT_EQ(r.at("frame 60").at("state"), "4") << "Resume pressed in the resized window";
}

// Desktop full screen from the command line, F11 back to the window of a
// large screen, Alt+Enter into full screen again, showing the picture scaled up.
TEST_F(RealScreen, FullScreenFromTheCommandLineAndBackWithF11AndAltEnter) {
  VirtualScreen screen("2560x1440x24", folder);
  ASSERT_FALSE(screen.display.empty()) << "Xvfb did not start";
  const std::string fb = (folder / "Xvfb_screen0").string(), f = folder.string();
  const ReportSections r = ParseReport(RunScriptOnDisplay(
      screen.display, folder,
      "report windowRect picture fullscreen\n3 dump\n4 key down 122\n5 key up 122\n10 dump\n"
      "11 key down 18\n12 key down 13\n13 key up 13\n14 key up 18\n20 dump\n"
      "21 screenshot " + f + "/frame.png\n22 capture-screen " + fb + " " + f + "/screen.png\n"
      "23 key down 122\n24 key up 122\n30 screenshot " + f + "/back.png\n"
      "31 capture-screen " + fb + " " + f + "/back-screen.png\n32 quit\n",
      "--fullscreen"));
  EXPECT_EQ(r.at("frame 3").at("fullscreen"), "1");
  EXPECT_EQ(r.at("frame 3").at("windowRect"), "0,0,2560,1440");
  EXPECT_EQ(r.at("frame 10").at("fullscreen"), "0");
  EXPECT_EQ(r.at("frame 10").at("windowRect"), "320,180,2240,1260") << "the large screen's borderless window";
  EXPECT_EQ(r.at("frame 10").at("picture"), "0,0,1920x1080");
  EXPECT_EQ(r.at("frame 20").at("fullscreen"), "1");
  EXPECT_EQ(r.at("frame 20").at("picture"), "0,0,2560x1440");
  ExpectScreenShowsScaled(folder / "screen.png", folder / "frame.png", {0, 0, 2560, 1440});
  ExpectScreenShowsScaled(folder / "back-screen.png", folder / "back.png", {320, 180, 1920, 1080});
}

}  // namespace
