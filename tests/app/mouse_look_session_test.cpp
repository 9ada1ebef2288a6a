// Mouse look through the real game: a steady mouse motion turns the camera
// by the same angle whatever the frame rate, every frame of it counts, and
// the pointer's travels in a menu do not turn the camera afterwards.
#include <string>

#include "menu_script.h"

namespace {

constexpr int kFirstMotion = 20;

// One second of steady motion, 1200 counts right and 120 up, played as equal
// steps at the given frame rate into a game started from the main menu; the
// report's "before" and "after" sections frame it. `more` runs after it.
ReportSections TurnForOneSecond(int framesPerSecond, const std::string& more = "") {
  std::string text = "seed 3\nframetime " + std::to_string(1000.0 / framesPerSecond) +
                     "\nreport state cameraYaw cameraPitch\n" + SkipSplash() + ClickAt(5, kStartButton) +
                     std::to_string(kFirstMotion - 1) + " dump\n";
  const int counts = 1200 / framesPerSecond;
  for (int frame = kFirstMotion; frame < kFirstMotion + framesPerSecond; ++frame)
    text += std::to_string(frame) + " mouse motion " + std::to_string(counts) + " " +
            std::to_string(-counts / 10) + "\n";
  text += std::to_string(kFirstMotion + framesPerSecond + 2) + " dump\n" + more;
  ReportSections r = RunScript(text);
  r["before"] = r["frame " + std::to_string(kFirstMotion - 1)];
  r["after"] = r["frame " + std::to_string(kFirstMotion + framesPerSecond + 2)];
  EXPECT_EQ(r["before"]["state"], "4") << "the game is being played when the mouse moves";
  return r;
}

float Turned(ReportSections& r, const std::string& field) {
  return std::stof(r["after"][field]) - std::stof(r["before"][field]);
}

TEST(MouseLookSession, SteadyMotionTurnsTheSameAngleAt15_30And60Fps) {
  // At 60 fps, after the turn: pause, sweep the pointer across the pause
  // menu, resume.
  ReportSections at60 = TurnForOneSecond(60, "90 key down 27\n91 key up 27\n95 mouse move 100 100\n"
                                             "97 mouse move 1800 900\n100 key down 27\n101 key up 27\n"
                                             "110 dump\n111 quit\n");
  // 1200 counts at sensitivity 0.5 (look scale 0.055), 1/60 per count.
  const float expected = 1200.0f / 60.0f * 0.055f;
  EXPECT_NEAR(Turned(at60, "cameraYaw"), expected, 0.05f * expected);
  EXPECT_NEAR(Turned(at60, "cameraPitch"), -expected / 10.0f, 0.05f * expected / 10.0f);
  EXPECT_EQ(at60["frame 110"]["state"], "4");
  EXPECT_EQ(at60["frame 110"]["cameraYaw"], at60["after"]["cameraYaw"]) << "the pointer's motion in the menu";
  for (int framesPerSecond : {15, 30}) {
    SCOPED_TRACE(framesPerSecond);
    ReportSections run = TurnForOneSecond(framesPerSecond, std::to_string(kFirstMotion + framesPerSecond + 3) +
                                                               " quit\n");
    EXPECT_NEAR(Turned(run, "cameraYaw"), expected, 0.05f * expected);
    EXPECT_NEAR(Turned(run, "cameraPitch"), -expected / 10.0f, 0.05f * expected / 10.0f);
  }
}

}  // namespace
