// The render scale through the real game: a smaller scale draws the arena
// from fewer pixels and stretches it, the HUD stays sharp, 1.0 is the usual
// picture, and Auto follows the (stepped) frame time down and holds at the
// frame rate it can keep.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "menu_script.h"
#include "session_pictures.h"

namespace {

PngImage Read(const std::string& path) {
  PngImage image;
  std::string error;
  EXPECT_TRUE(ReadPngFile(path, image, error)) << error;
  std::filesystem::remove(path);
  return image;
}

// The mean colour of a rectangle and how many of its pixels differ from
// another picture's.
struct RectComparison {
  double meanDifference = 0.0;  // between the two rectangles' mean colours, 0..255
  int differentPixels = 0;
};
RectComparison Compare(const PngImage& a, const PngImage& b, uint32_t left, uint32_t top, uint32_t right,
                       uint32_t bottom) {
  RectComparison result;
  double sums[2][3] = {};
  for (uint32_t y = top; y < bottom; ++y)
    for (uint32_t x = left; x < right; ++x) {
      const uint8_t* p = &a.pixels[(y * a.width + x) * 4];
      const uint8_t* q = &b.pixels[(y * b.width + x) * 4];
      result.differentPixels += p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
      for (int c = 0; c < 3; ++c) sums[0][c] += p[c], sums[1][c] += q[c];
    }
  const double count = static_cast<double>((right - left) * (bottom - top));
  for (int c = 0; c < 3; ++c) result.meanDifference = std::max(result.meanDifference, std::abs(sums[0][c] - sums[1][c]) / count);
  return result;
}

// The HUD's white text pixels of one picture (the enemies left, the ammunition)
// are white in the other too.
bool KeepsWhiteText(const PngImage& a, const PngImage& b) {
  int white = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    const bool isWhite = a.pixels[i] == 255 && a.pixels[i + 1] == 255 && a.pixels[i + 2] == 255;
    if (!isWhite || i / 4 / a.width < 880) continue;  // the bottom panels only
    ++white;
    if (b.pixels[i] != 255 || b.pixels[i + 1] != 255 || b.pixels[i + 2] != 255) return false;
  }
  return white > 200;
}

TEST(RenderScaleSession, ASmallerScaleStretchesTheArenaAndKeepsTheHudAndOneIsTheUsualPicture) {
  const std::string usual = ScratchPath("scale-usual.png"), one = ScratchPath("scale-one.png"),
                    half = ScratchPath("scale-half.png");
  const ReportSections r = RunScript("seed 5\nreport renderScale\n" + SkipSplash() + ClickAt(5, kStartButton) +
                                     "30 screenshot " + usual + "\n31 render-scale 0.5\n32 screenshot " + half +
                                     "\n32 dump\n33 render-scale 1\n34 screenshot " + one + "\n34 dump\n36 quit\n");
  EXPECT_EQ(r.at("frame 32").at("renderScale"), "0.500000 fixed");
  EXPECT_EQ(r.at("frame 34").at("renderScale"), "1.000000 fixed");
  const PngImage usualPicture = Read(usual), onePicture = Read(one), halfPicture = Read(half);
  ASSERT_EQ(halfPicture.width, 1920u);
  // The grass and trees left of the player: the same scene, drawn from
  // 960 x 540 pixels and stretched, so most pixels change but not the colours.
  const RectComparison scene = Compare(usualPicture, halfPicture, 100, 100, 900, 850);
  EXPECT_GT(scene.differentPixels, 800 * 750 / 4) << "drawn from fewer pixels";
  EXPECT_LT(scene.meanDifference, 8.0) << "still the same view of the arena";
  EXPECT_TRUE(KeepsWhiteText(usualPicture, halfPicture)) << "the HUD is drawn at full size";
  EXPECT_LT(Compare(usualPicture, onePicture, 100, 100, 900, 850).meanDifference, 1.0)
      << "back at 1.0 the usual picture";
}

TEST(RenderScaleSession, AutoLowersTheScaleForSlowFramesAndKeepsItForFastOnes) {
  const struct {
    const char* frameTime;
    bool lowered;
  } cases[] = {{"40", true}, {"16.667", false}};
  for (const auto& c : cases) {
    const ReportSections r = RunScript(std::string("seed 5\nframetime ") + c.frameTime +
                                       "\nreport renderScale renderFrameMs\n" + SkipSplash() +
                                       ClickAt(5, kStartButton) + "10 render-scale auto\n200 dump\n202 quit\n");
    const std::string scale = r.at("frame 200").at("renderScale");
    const float value = std::stof(scale);
    EXPECT_NE(scale.find("auto"), std::string::npos) << c.frameTime;
    EXPECT_EQ(value < 1.0f, c.lowered) << c.frameTime << " ms: " << scale;
    EXPECT_GE(value, 0.33f) << c.frameTime;
    EXPECT_NEAR(std::stof(r.at("frame 200").at("renderFrameMs")), std::stof(c.frameTime), 0.01f) << c.frameTime;
  }
}

}  // namespace
