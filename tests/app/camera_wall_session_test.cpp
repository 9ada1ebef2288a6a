// The follow camera near a wall, through the real game: the player stands
// 2.4 units short of the arena's +z wall (inner face at z = 56.356) with the
// camera on the wall's side; the camera, which would sit 3.5 units behind,
// inside the wall, stays in front of it and behind the player's box, so the
// player is in view.
#include <string>

#include "menu_script.h"

namespace {

TEST(CameraWallSession, NearAWallTheCameraStaysBetweenTheWallAndThePlayer) {
  // At yaw 0 the camera looks along -z from the +z side of the player.
  const ReportSections r = RunScript("seed 3\nreport state playerPosition cameraPosition\n" + SkipSplash() +
                                     ClickAt(5, kStartButton) + "10 place-player 0 54\n14 dump\n15 quit\n");
  const auto& frame = r.at("frame 14");
  ASSERT_EQ(frame.at("state"), "4");
  const glm::vec3 player = ParseTriple(frame.at("playerPosition"));
  const glm::vec3 camera = ParseTriple(frame.at("cameraPosition"));
  const float face = 56.356f;
  EXPECT_NEAR(player.z, 54.0f, 0.1f);
  EXPECT_LT(camera.z, face - 0.25f) << "the eye is in front of the wall";
  EXPECT_GT(camera.z, player.z + 1.0f) << "and behind the player's box";
}

}  // namespace
