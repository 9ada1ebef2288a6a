// A bomb robot's explosion in the real game, seen from where a game starts:
// the red smoke shows around the player (its squares turn to face the camera,
// so the back-face cull does not drop them when the camera looks along -z).
// With GEARWRACK_DOCS_DIR set, the picture is written there for the README.
#include <string>

#include "menu_script.h"
#include "session_pictures.h"

namespace {

// Bright red, as the fresh smoke is; the bomb's own stripes are darker.
int SmokeRedPixels(const std::string& path) {
  return MiddlePixels(path, [](const std::uint8_t* p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; });
}

TEST(ExplosionSession, ABombsRedSmokeShowsFromTheStartingView) {
  // 20 frames a game second. The bomb, 5 units ahead, lights its fuse within
  // 3 units and explodes 2.5 s later, at frame 82; its smoke is emitted on
  // its second step and drawn from frame 84.
  const std::string before = ScratchPath("bomb-lit.png"), blast = PicturePath("bomb-explosion.png");
  const ReportSections r = RunScript(std::string("seed 3\nframetime 50\nreport enemies playerHealth\n") + SkipSplash() +
                                     ClickAt(5, kStartButton) +
                                     "10 hazards clear\n10 remove-enemies\n10 option globalVolume 0\n"
                                     "11 spawn bomb 0 -5\n77 screenshot " + before + "\n81 dump\n82 dump\n"
                                     "85 screenshot " + blast + "\n86 quit\n");
  EXPECT_EQ(r.at("frame 81").at("enemies").substr(0, 2), "1 ");
  EXPECT_EQ(r.at("frame 82").at("enemies").substr(0, 2), "0 ") << "exploded and removed";
  EXPECT_EQ(r.at("frame 82").at("playerHealth"), "480");
  EXPECT_LT(SmokeRedPixels(before), 500) << "no smoke before the blast";
  EXPECT_GT(SmokeRedPixels(blast), 5000) << "the smoke around the player";
}

}  // namespace
