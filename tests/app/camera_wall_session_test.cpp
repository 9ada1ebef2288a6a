// The follow camera where something stands in the way, through the real
// game. Near a wall the camera, which would sit 3.5 units behind, inside the
// wall, stays in front of it and behind the player's box. Pressed against a
// wall, into a corner or against a tree the eye rises over the player and,
// once it is close, the player fades, so the arena stays in view; a robot
// between the eye and the player is faded too, one beyond it is not. With
// GEARWRACK_DOCS_DIR set, the pictures are written there for the README.
#include <algorithm>
#include <string>

#include "menu_script.h"
#include "session_pictures.h"

namespace {

// The cyborg's lit white.
int SolidWhitePixels(const std::string& path) {
  return MiddlePixels(path, [](const std::uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; });
}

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

// One session: the player pressed against the +z wall, then into the +x +z
// corner (turned so the camera faces it), then against the trunk of a tree
// of seed 3's layout, the camera behind, towards the obstacle. Half a second
// after each move the eye has risen, and is either well clear of the player
// or sees it faded.
TEST(CameraWallSession, PressedIntoAWallACornerOrATreeThePlayerStaysReadable) {
  const struct {
    const char* picture;
    const char* place;
    int turn;  // mouse counts to the right: 857 is a quarter turn
  } scenes[] = {{"camera-wall.png", "0 55.3", 0},
                {"camera-corner.png", "55.3 55.3", 857},
                {"camera-tree.png", "16.457 -27.6", -857}};
  std::string script = "seed 3\nreport state cameraPosition cameraDistance cameraLift playerOpacity\n" +
                       SkipSplash() + ClickAt(5, kStartButton) + "10 hazards clear\n";
  int frame = 10;
  for (const auto& scene : scenes) {
    script += std::to_string(frame) + " place-player " + scene.place + "\n" + std::to_string(frame + 1) +
              " mouse motion " + std::to_string(scene.turn) + " 0\n" + std::to_string(frame + 30) + " screenshot " +
              PicturePath(scene.picture) + "\n" + std::to_string(frame + 30) + " dump\n";
    frame += 31;
  }
  const ReportSections r = RunScript(script + std::to_string(frame) + " quit\n");
  frame = 40;
  for (const auto& scene : scenes) {
    SCOPED_TRACE(scene.picture);
    const auto& shown = r.at("frame " + std::to_string(frame));
    frame += 31;
    ASSERT_EQ(shown.at("state"), "4");
    EXPECT_GT(std::stof(shown.at("cameraLift")), 0.9f) << "the eye rises over the player";
    EXPECT_GT(ParseTriple(shown.at("cameraPosition")).y, 4.5f);
    const float distance = std::stof(shown.at("cameraDistance"));
    const float opacity = std::stof(shown.at("playerOpacity"));
    EXPECT_TRUE(distance >= 2.0f || opacity < 1.0f) << distance << " " << opacity;
    EXPECT_LT(SolidWhitePixels(PicturePath(scene.picture)), 150000) << "the player fills no more than a fifth of the middle";
  }
}

// A melee robot right behind the player's back as the camera sees it, then
// one ahead of the player: only the first is faded.
TEST(CameraWallSession, ARobotBetweenTheEyeAndThePlayerIsFaded) {
  const std::string clear = ScratchPath("camera-no-robot.png"), between = PicturePath("camera-robot-between.png");
  const ReportSections r = RunScript("seed 3\nreport enemies fadedEnemies\n" + SkipSplash() +
                                     ClickAt(5, kStartButton) + "10 hazards clear\n12 screenshot " + clear +
                                     "\n13 spawn melee 0 2\n14 place-enemy 0 0 2\n16 screenshot " + between +
                                     "\n16 dump\n17 remove-enemies\n18 spawn melee 0 -6\n20 dump\n21 quit\n");
  EXPECT_EQ(r.at("frame 16").at("enemies").substr(0, 2), "1 ");
  EXPECT_EQ(r.at("frame 16").at("fadedEnemies"), "1");
  EXPECT_EQ(r.at("frame 20").at("fadedEnemies"), "0") << "a robot beyond the player is drawn whole";
  PngImage before, after;
  std::string error;
  ASSERT_TRUE(ReadPngFile(clear, before, error)) << error;
  ASSERT_TRUE(ReadPngFile(between, after, error)) << error;
  int covered = 0;
  for (std::size_t i = 0; i + 3 < after.pixels.size(); i += 4) {
    const int change = std::abs(after.pixels[i] - before.pixels[i]) + std::abs(after.pixels[i + 1] - before.pixels[i + 1]) +
                       std::abs(after.pixels[i + 2] - before.pixels[i + 2]);
    covered += change > 200;
  }
  EXPECT_LT(covered, static_cast<int>(after.pixels.size() / 4 / 10)) << "the arena shows through the robot";
}

}  // namespace
