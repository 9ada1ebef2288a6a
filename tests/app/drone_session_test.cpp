// Drones near the player through the real game: a drone released right
// under the player rises through it and leaves the player standing where
// it was.
#include <string>

#include "menu_script.h"

namespace {

TEST(DroneSession, ADroneRisingUnderThePlayerPassesThroughIt) {
  // 20 frames a game second; the wave's countdown keeps the arena empty.
  const ReportSections r = RunScript("seed 3\nframetime 50\nreport enemies playerPosition\n" + SkipSplash() +
                                     ClickAt(5, kStartButton) + "10 place-player 20 20\n11 spawn laser 20 20\n"
                                     "12 spawn chain 20 20\n12 dump\n60 dump\n61 quit\n");
  ASSERT_EQ(r.at("frame 60").at("enemies").substr(0, 2), "2 ") << "the drones are still flying";
  const glm::vec3 player = ParseTriple(r.at("frame 60").at("playerPosition"));
  EXPECT_NEAR(player.x, 20.0f, 0.5f);
  EXPECT_NEAR(player.z, 20.0f, 0.5f);
  EXPECT_LT(player.y, 1.5f) << "still on the ground, not carried up";
}

}  // namespace
