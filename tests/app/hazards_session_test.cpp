// The arena's hazards in the real game through scripted sessions: a shot
// explosive barrel blasts the player and leaves a fire that burns whoever
// walks into it and then goes out, mud slows, and the countdown beep keeps
// to the volume options. With GEARWRACK_DOCS_DIR set, the pictures are
// written there for the README.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "menu_script.h"
#include "platform/image_png.h"

namespace {

// Where a session's screenshot goes: the docs folder when asked, else a
// scratch file of this process.
std::string PicturePath(const std::string& name) {
  if (const char* docs = std::getenv("GEARWRACK_DOCS_DIR")) return std::string(docs) + "/" + name;
  return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
}

// Pixels of flame colour (bright red-orange-yellow) in the middle of the
// screen, where the fire stands ahead of the player.
int FlamePixels(const std::string& path) {
  PngImage image;
  std::string error;
  EXPECT_TRUE(ReadPngFile(path, image, error)) << error;
  int count = 0;
  for (std::uint32_t y = image.height / 3; y < image.height * 5 / 6; ++y)
    for (std::uint32_t x = image.width / 3; x < image.width * 2 / 3; ++x) {
      const std::uint8_t* p = &image.pixels[(y * image.width + x) * 4];
      count += p[0] > 200 && p[1] > 60 && p[2] < 120 && p[0] > p[2] + 120;
    }
  return count;
}

// 40 frames a second: bullets fly 7.5 units a frame, so a barrel 9 units
// ahead of the muzzle is reached in the frame after the shot. The game
// faces -z at the start.
constexpr const char* kFields =
    "seed 3\n"
    "frametime 25\n"
    "report state playerHealth explosiveBarrels fires playerVelocity playerBurning playerFlames playerInMud "
    "volume:countdown missingFiles\n";

TEST(HazardsSession, AShotBarrelBlastsThePlayerAndLeavesAFireThatBurnsAndGoesOut) {
  const std::string before = PicturePath("hazard-no-fire.png"), fire = PicturePath("hazard-fire.png");
  const ReportSections r = RunScript(std::string(kFields) + SkipSplash() + ClickAt(5, kStartButton) +
                                     "10 hazards clear\n10 hazard explosive 0 -9\n10 hazard mud 15 15\n"
                                     "10 option globalVolume 0\n"
                                     "12 screenshot " + before + "\n"
                                     "14 mouse down left\n15 mouse up left\n15 dump\n"
                                     "25 place-player 0 -1\n27 screenshot " + fire + "\n"
                                     "30 place-player 0 -8\n31 dump\n"
                                     "32 place-player 15 14\n33 dump\n"
                                     "60 dump\n230 dump\n231 quit\n");
  const auto& blast = r.at("frame 15");
  EXPECT_EQ(blast.at("playerHealth"), "470") << "30 damage within 10 units";
  EXPECT_EQ(blast.at("explosiveBarrels"), "0") << "the exploded barrel is gone in the same frame";
  EXPECT_EQ(blast.at("fires").substr(0, 2), "1 ");
  const std::string velocity = blast.at("playerVelocity");
  EXPECT_GT(std::stof(velocity.substr(velocity.find(',') + 1)), 8.0f) << "thrown up: " << velocity;
  EXPECT_EQ(velocity.substr(velocity.rfind(',') + 1), "22.500000") << "pushed away: 9 units x 2.5";

  EXPECT_GT(FlamePixels(fire), FlamePixels(before) + 500) << "the fire is drawn ahead of the player";

  const auto& inFire = r.at("frame 31");
  EXPECT_EQ(inFire.at("playerBurning"), "1");
  EXPECT_EQ(inFire.at("playerFlames"), "1") << "the burning player carries flames";
  EXPECT_EQ(inFire.at("playerInMud"), "0");
  EXPECT_EQ(r.at("frame 33").at("playerInMud"), "1");
  EXPECT_EQ(r.at("frame 60").at("volume:countdown"), "0.000000") << "the beep follows the global volume";

  const auto& later = r.at("frame 230");
  EXPECT_EQ(later.at("fires"), "0") << "the fire burns out after 5 s";
  EXPECT_EQ(later.at("playerHealth"), "461") << "3 every 1.5 s since the player walked in";
  EXPECT_EQ(later.at("playerBurning"), "1") << "the burn lasts 10 s";
  EXPECT_EQ(r.at("final").at("missingFiles"), "0");
}

}  // namespace
