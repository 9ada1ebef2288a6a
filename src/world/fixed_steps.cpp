#include "world/fixed_steps.h"

#include <algorithm>
#include <cmath>

namespace {
// A frame within this much of a whole number of steps runs them all: the
// clocks' rounding (a 60 Hz frame measured in whole nanoseconds or ticks)
// never pushes a step into the next frame. The borrowed time comes off the
// next frame's share, so the game keeps pace with the clock over time.
constexpr double kRoundingSeconds = 1e-4;
}  // namespace

int FixedSteps::Take(double frameSeconds) {
  owedSeconds += std::max(frameSeconds, 0.0);
  const double due = std::floor((owedSeconds + kRoundingSeconds) / kStepSeconds);
  lastSteps = static_cast<int>(std::min<double>(due, kMostStepsPerFrame));
  owedSeconds -= lastSteps * static_cast<double>(kStepSeconds);
  if (due > kMostStepsPerFrame) {
    slowedSeconds += std::max(owedSeconds, 0.0);
    owedSeconds = 0.0;
  }
  return lastSteps;
}

void FixedSteps::Reset() {
  owedSeconds = slowedSeconds = 0.0;
  lastSteps = 0;
}
