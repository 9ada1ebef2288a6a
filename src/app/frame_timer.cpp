/*
 * Turns performance-counter readings into seconds; Restart comes before the first Tick, as it sets
 * the frequency and the starting point.
 */
#include "app/frame_timer.h"

#include <algorithm>

#include "platform/clock.h"

void FrameTimer::Restart() {
  frequency = platform::QueryPerformanceFrequency();
  samples.fill(0);
  totalSeconds = deltaSeconds = 0;
  start = platform::QueryPerformanceCounter();
  samples[0] = start;
  sampleCount = 1;
}

void FrameTimer::Tick() {
  // Copies from the back so no sample is overwritten before it has moved; the oldest drops out.
  std::copy_backward(samples.begin(), samples.end() - 1, samples.end());
  samples[0] = platform::QueryPerformanceCounter();
  sampleCount = static_cast<uint8_t>(std::min(sampleCount + 1, 255));
  totalSeconds = static_cast<double>(samples[0] - start) / static_cast<double>(frequency);
  deltaSeconds = static_cast<double>(samples[0] - samples[1]) / static_cast<double>(frequency);
}
