#include <gtest/gtest.h>

#include <vector>

#include "world/fixed_steps.h"

namespace {

std::vector<int> StepsOfFrames(FixedSteps& steps, double frameSeconds, int frames) {
  std::vector<int> taken;
  for (int i = 0; i < frames; ++i) taken.push_back(steps.Take(frameSeconds));
  return taken;
}

// The steps a run of equal frames is due, frame by frame.
TEST(FixedSteps, EachFrameRunsTheWholeStepsItsTimeHolds) {
  struct Case {
    const char* name;
    double frame;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"60 fps", 1.0 / 60, {1, 1, 1, 1}},
      {"120 fps", 1.0 / 120, {0, 1, 0, 1}},
      {"30 fps", 1.0 / 30, {2, 2, 2}},
      {"the script's 16.667 ms", 0.016667, {1, 1, 1}},
      {"a 60 Hz frame in whole nanoseconds", 0.016666666, {1, 1, 1}},
      {"1/30 s in whole nanoseconds", 0.033333333, {2, 2, 2}},
      {"20 fps", 0.05, {3, 3, 3}},
      {"10 fps", 0.1, {6, 6}},
      {"7 fps", 1.0 / 7, {8, 9, 8, 9, 8, 9, 9}},
      {"5 fps", 0.2, {12, 12}},
      {"4 fps", 0.25, {15, 15}},
      {"a frame over 0.25 s", 1.0, {15, 15}},
      {"a clock going back", -0.5, {0, 0}},
  };
  for (const Case& c : cases) {
    FixedSteps steps;
    EXPECT_EQ(StepsOfFrames(steps, c.frame, static_cast<int>(c.expected.size())), c.expected) << c.name;
    EXPECT_EQ(steps.LastSteps(), c.expected.back()) << c.name;
  }
}

// Over a long run the steps keep pace with the clock: a slightly long
// frame does not add a step every frame, nor a short one lose one.
TEST(FixedSteps, KeepsPaceWithTheClockOverAnHour) {
  for (const double frame : {0.016667, 1.0 / 60, 0.016666, 1.0 / 7, 0.0331, 1.0 / 144}) {
    FixedSteps steps;
    const int frames = static_cast<int>(3600 / frame);
    long total = 0;
    for (int i = 0; i < frames; ++i) total += steps.Take(frame);
    EXPECT_NEAR(static_cast<double>(total), frames * frame / kStepSeconds, 1.0) << frame;
    EXPECT_EQ(steps.SlowedSeconds(), 0.0) << frame;
  }
}

// Beyond 15 steps a frame the time is dropped, not owed: the game slows
// down and says by how much, and the next normal frame runs normally.
TEST(FixedSteps, AFrameBeyondAQuarterSecondSlowsTheGameDown) {
  FixedSteps steps;
  EXPECT_EQ(steps.Take(1.0), kMostStepsPerFrame);
  EXPECT_NEAR(steps.SlowedSeconds(), 0.75, 1e-6);
  EXPECT_EQ(steps.Take(1.0 / 60), 1);
  EXPECT_EQ(steps.Take(0.5), kMostStepsPerFrame);
  EXPECT_NEAR(steps.SlowedSeconds(), 1.0, 1e-6);
  steps.Reset();
  EXPECT_EQ(steps.SlowedSeconds(), 0.0);
  EXPECT_EQ(steps.Take(1.0 / 120), 0) << "nothing owed after a reset";
}

}  // namespace
