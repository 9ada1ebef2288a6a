// The clocks the game reads: a high-resolution counter with its frequency,
// the millisecond tick counter, the multimedia millisecond clock and the
// wall-clock seconds that seed the random generator.
//
// Every read goes through one clock source. By default it is the system's;
// a test or a script installs a stepped source instead, which only moves when
// told to, so a run can be replayed frame by frame. The installed source is
// not owned; it must outlive its installation (UseSystemClock() restores the
// default).
#pragma once

#include <cstdint>

namespace platform {

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual int64_t PerformanceCounter() = 0;
  virtual int64_t PerformanceFrequency() = 0;
  virtual uint32_t TickCount() = 0;       // milliseconds since start, wraps at 2^32
  virtual uint32_t TimeMs() = 0;          // milliseconds since start, wraps at 2^32
  virtual int64_t SecondsSinceEpoch() = 0;  // for seeding rand()
};

// A clock that stands still until Advance is called. Counter ticks are
// nanoseconds; both millisecond clocks start at startMs.
class SteppedClock final : public ClockSource {
 public:
  explicit SteppedClock(uint32_t startMs = 1000, int64_t epochSeconds = 0);
  void Advance(double seconds);

  int64_t PerformanceCounter() override;
  int64_t PerformanceFrequency() override;
  uint32_t TickCount() override;
  uint32_t TimeMs() override;
  int64_t SecondsSinceEpoch() override;

 private:
  int64_t nanoseconds;
  uint32_t startMs;
  int64_t epochSeconds;
};

void InstallClock(ClockSource* source);
void UseSystemClock();

int64_t QueryPerformanceCounter();
int64_t QueryPerformanceFrequency();
uint32_t GetTickCount();
uint32_t TimeGetTime();
int64_t CurrentTimeSeconds();

}  // namespace platform
