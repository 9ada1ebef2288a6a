// The arena's hazards and the decoy in the real game through scripted
// sessions: a shot explosive barrel blasts the player and leaves a fire that
// burns whoever walks into it and then goes out, mud shows and slows, a freeze barrel
// freezes the player and a robot, the decoy draws the robots and expires,
// and the countdown beep keeps to the volume options. With GEARWRACK_DOCS_DIR set, the pictures are
// written there for the README.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "menu_script.h"
#include "session_pictures.h"

namespace {

// The x,z pairs of a report value that starts with their count.
std::vector<std::pair<float, float>> Points(const std::string& value) {
  std::istringstream words(value);
  std::size_t count = 0;
  words >> count;
  std::vector<std::pair<float, float>> points;
  for (std::string word; points.size() < count && words >> word;)
    points.emplace_back(std::stof(word), std::stof(word.substr(word.find(',') + 1)));
  return points;
}

// The hologram's cyan.
int HologramPixels(const std::string& path) {
  return MiddlePixels(path, [](const std::uint8_t* p) { return p[0] < 120 && p[1] > 170 && p[2] > 170; });
}

// Flame colour: bright red-orange-yellow.
int FlamePixels(const std::string& path) {
  return MiddlePixels(path, [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 60 && p[2] < 120 && p[0] > p[2] + 120; });
}

// Mud brown, lit or in shade: red over green over blue, darker than the
// yellow and orange of the HUD and the flames.
int MudPixels(const std::string& path) {
  return MiddlePixels(path, [](const std::uint8_t* p) { return p[0] < 200 && p[0] > p[1] + 15 && p[1] > p[2] + 10; });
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
  const std::string before = ScratchPath("hazard-no-fire.png"), fire = PicturePath("hazard-fire.png");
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

// Two pits ahead of the player with the camera tilted down onto them: both
// are drawn, and the player wading into one slows down.
TEST(HazardsSession, MudPitsAheadAreDrawnAndSlowThePlayer) {
  const std::string grass = ScratchPath("hazard-no-mud.png"), mud = PicturePath("hazard-mud.png");
  std::string tilt;
  for (int frame = 12; frame < 16; ++frame) tilt += std::to_string(frame) + " mouse motion 0 200\n";
  const ReportSections r = RunScript("seed 3\nreport cameraPitch mudPits playerInMud\n" + SkipSplash() +
                                     ClickAt(5, kStartButton) + "10 hazards clear\n" + tilt +
                                     "20 screenshot " + grass + "\n21 hazard mud -3 -5\n21 hazard mud 3 -10\n"
                                     "24 screenshot " + mud + "\n24 dump\n25 place-player -3 -5\n27 dump\n28 quit\n");
  const auto& shown = r.at("frame 24");
  EXPECT_GT(std::stof(shown.at("cameraPitch")), 0.7f) << "looking down onto the ground ahead";
  EXPECT_EQ(shown.at("mudPits"), "2 -3.000000,-5.000000 3.000000,-10.000000");
  EXPECT_LT(MudPixels(grass), 100) << "grass only before the pits are laid";
  EXPECT_GT(MudPixels(mud), 5000) << "both pits show ahead of the player";
  EXPECT_EQ(r.at("frame 27").at("playerInMud"), "1");
}

// 20 frames a second; the wave starts 5 s in (frame 108). A shot flies
// 15 units in its first frame, so the player steps up to each freeze barrel
// in the frame the shot reaches it. The decoy is used only once the player
// has thawed: Q while frozen does nothing.
TEST(HazardsSession, FreezeBarrelsFreezeThePlayerAndARobotAndTheDecoyDrawsTheRobots) {
  const std::string frozen = PicturePath("hazard-frozen-robot.png"), decoy = PicturePath("hazard-decoy.png");
  const ReportSections r = RunScript(
      "seed 3\nframetime 50\n"
      "report enemies playerFrozen frozenEnemies superAvailable decoyActive decoyTime decoyPosition "
      "freezeBarrels enemyTargets\n" +
      SkipSplash() + ClickAt(5, kStartButton) +
      "10 hazards clear\n10 hazard freeze 0 -16\n10 hazard freeze 10 -2\n"
      "12 mouse down left\n13 mouse up left\n13 place-player 0 -12\n14 dump\n" + TapKey(15, 81) +
      "17 dump\n" + TapKey(115, 81) + "117 dump\n118 place-player 30 30\n125 dump\n"
      "126 place-player 10 14\n127 place-enemy 0 12 -8\n128 mouse down left\n129 mouse up left\n"
      "129 place-player 10 2\n130 dump\n131 screenshot " + frozen + "\n"
      "132 place-player 0 -4\n134 screenshot " + decoy + "\n318 dump\n319 quit\n");
  const auto& burst = r.at("frame 14");
  EXPECT_EQ(burst.at("playerFrozen"), "1") << "4 units from the burst";
  EXPECT_EQ(burst.at("freezeBarrels"), "1 10.000000,-2.000000") << "the burst barrel is gone";
  const auto& frozenPress = r.at("frame 17");
  EXPECT_EQ(frozenPress.at("decoyActive"), "0") << "no decoy while frozen";
  EXPECT_EQ(frozenPress.at("superAvailable"), "1");

  const auto& placed = r.at("frame 117");
  EXPECT_EQ(placed.at("playerFrozen"), "0");
  EXPECT_EQ(placed.at("decoyActive"), "1");
  EXPECT_EQ(placed.at("superAvailable"), "0");
  const std::string at = placed.at("decoyPosition");
  EXPECT_EQ(at.substr(0, at.find(',')), "0.000000");
  EXPECT_EQ(at.substr(at.rfind(',') + 1), "-12.000000") << "the copy stands where the player stood";

  const auto targets = Points(r.at("frame 125").at("enemyTargets"));
  ASSERT_FALSE(targets.empty()) << "robots are out";
  for (const auto& [x, z] : targets) {
    EXPECT_NEAR(x, 0.0f, 2.0f) << "the robots head for the decoy, not the player at (30, 30)";
    EXPECT_NEAR(z, -12.0f, 2.0f);
  }

  const auto& second = r.at("frame 130");
  EXPECT_EQ(second.at("playerFrozen"), "1");
  EXPECT_EQ(second.at("frozenEnemies"), "1") << "the robot 6 units from the burst";
  EXPECT_GT(HologramPixels(decoy), 2000) << "the decoy is drawn as a hologram ahead of the player";

  const auto& over = r.at("frame 318");
  EXPECT_EQ(over.at("decoyActive"), "0") << "the decoy lasts 10 s";
  EXPECT_EQ(over.at("decoyTime"), "0.000000");
}

}  // namespace
