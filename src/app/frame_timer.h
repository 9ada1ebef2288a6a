// High-resolution frame timer: Tick once per game update, then Delta is the
// frame's length and Total the time since the last Restart, in seconds.
#pragma once

#include <array>
#include <cstdint>

class FrameTimer {
 public:
  void Restart();
  void Tick();
  double Delta() const { return deltaSeconds; }
  double Total() const { return totalSeconds; }

 private:
  int64_t frequency = 1;
  int64_t start = 0;
  std::array<int64_t, 12> samples{};  // newest first; only the two newest are used
  uint8_t sampleCount = 0;
  double totalSeconds = 0;
  double deltaSeconds = 0;
};
