// The arena's four walls through the real game: from the centre, turned to
// face each wall in turn, the walls read as one material, the one facing
// the key light's heading no brighter than the others by half. With
// GEARWRACK_DOCS_DIR set, the picture of that wall is written there.
#include <algorithm>
#include <string>
#include <vector>

#include "menu_script.h"
#include "session_pictures.h"

namespace {

// The median grey of the wall band right of the player (rows 300-560,
// columns 1350-1900 of the 1920 x 1080 picture).
int WallGrey(const std::string& path) {
  PngImage image;
  std::string error;
  EXPECT_TRUE(ReadPngFile(path, image, error)) << error;
  std::vector<int> greys;
  for (std::uint32_t y = 300; y < 560 && y < image.height; y += 2)
    for (std::uint32_t x = 1350; x < 1900 && x < image.width; x += 2) {
      const std::uint8_t* p = &image.pixels[(y * image.width + x) * 4];
      greys.push_back((p[0] + p[1] + p[2]) / 3);
    }
  if (greys.empty()) return 0;
  std::nth_element(greys.begin(), greys.begin() + static_cast<long>(greys.size() / 2), greys.end());
  return greys[greys.size() / 2];
}

TEST(ArenaWallsSession, TheFourWallsAreLitAlike) {
  // 1714 mouse counts turn the camera a quarter turn; the +z wall faces
  // the key light's heading and is the third one seen.
  const std::vector<std::string> pictures = {ScratchPath("wall-minus-z.png"), ScratchPath("wall-minus-x.png"),
                                             PicturePath("arena-wall-facing-the-light.png"),
                                             ScratchPath("wall-plus-x.png")};
  std::string script = "seed 3\n" + SkipSplash() + ClickAt(5, kStartButton) + "10 hazards clear\n10 place-player 0 0\n";
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int frame = 14 + 6 * static_cast<int>(i);
    script += std::to_string(frame) + " screenshot " + pictures[i] + "\n" + std::to_string(frame + 1) +
              " mouse motion 1714 0\n";
  }
  RunScript(script + "40 quit\n");
  std::vector<int> greys;
  for (const std::string& picture : pictures) greys.push_back(WallGrey(picture));
  const auto [darkest, brightest] = std::minmax_element(greys.begin(), greys.end());
  EXPECT_GT(*darkest, 20) << "the walls are in the picture";
  EXPECT_LT(*brightest, *darkest * 3 / 2) << greys[0] << " " << greys[1] << " " << greys[2] << " " << greys[3];
}

}  // namespace
