// The frame-rate read-out: a 100-frame average of tick-counter frame times.
#include "script_session.h"

namespace {

TEST(FrameRate, FirstValuesOfTheRingAndTheTenthFrameReadout) {
  // 20 ms frames: the first slot holds 0 (no previous tick), so the average
  // of the first n slots is 20 (n - 1) / n.
  std::string script = "frametime 20\nreport fps fpsReadout\n";
  for (int frame = 0; frame <= 10; ++frame) script += std::to_string(frame) + " dump\n";
  script += "11 quit\n";
  const ReportSections r = RunScript(script);
  const struct {
    int frame;
    float fps;
  } expected[] = {{0, 60.0f}, {1, 60.0f}, {2, 100.0f}, {3, 75.0f}, {4, 66.666664f}, {9, 56.25f}, {10, 55.555557f}};
  for (const auto& e : expected)
    EXPECT_NEAR(std::stof(r.at("frame " + std::to_string(e.frame)).at("fps")), e.fps, 1e-3f) << "frame " << e.frame;
  for (int frame = 0; frame < 9; ++frame) EXPECT_EQ(r.at("frame " + std::to_string(frame)).at("fpsReadout"), "FPS: ");
  EXPECT_EQ(r.at("frame 9").at("fpsReadout"), "FPS: 56");
}

TEST(FrameRate, WindowIsCentredEvenOnASmallerScreen) {
  const ReportSections r = RunScript("report windowRect screen client\n1 dump\n2 quit\n");
  const std::string screen = r.at("frame 1").at("screen");
  const int width = std::stoi(screen), height = std::stoi(screen.substr(screen.find('x') + 1));
  const int left = (width - 1920) / 2, top = (height - 1080) / 2;
  EXPECT_EQ(r.at("frame 1").at("windowRect"), std::to_string(left) + "," + std::to_string(top) + "," +
                                                   std::to_string(left + 1920) + "," + std::to_string(top + 1080));
  EXPECT_EQ(r.at("frame 1").at("client"), "1920x1080");
}

}  // namespace
