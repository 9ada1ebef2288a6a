/*
 * Answers the game's clock reads from one replaceable source. The free functions at the end ask
 * activeClock, show the value to the current reading tap if there is one, and return it unchanged.
 * SteppedClock derives all its readings from a single nanosecond count, so they advance together.
 */
#include "platform/clock.h"

#include <SDL.h>

#include <ctime>

#include "platform/reading_tap.h"

namespace platform {
namespace {

class SystemClock final : public ClockSource {
 public:
  int64_t PerformanceCounter() override { return static_cast<int64_t>(SDL_GetPerformanceCounter()); }
  int64_t PerformanceFrequency() override { return static_cast<int64_t>(SDL_GetPerformanceFrequency()); }
  // The cast keeps the low 32 bits, which gives the wrap at 2^32, after about 49.7 days.
  uint32_t TickCount() override { return static_cast<uint32_t>(SDL_GetTicks64()); }
  uint32_t TimeMs() override { return static_cast<uint32_t>(SDL_GetTicks64()); }
  int64_t SecondsSinceEpoch() override { return static_cast<int64_t>(std::time(nullptr)); }
};

SystemClock systemClock;
ClockSource* activeClock = &systemClock;

}  // namespace

SteppedClock::SteppedClock(uint32_t startMilliseconds, int64_t epoch)
    : nanoseconds(0), startMs(startMilliseconds), epochSeconds(epoch) {}

// Rounds to the nearest nanosecond: 1/60 s adds 16666667. Each step is rounded by itself, so equal
// steps add equal amounts.
void SteppedClock::Advance(double seconds) { nanoseconds += static_cast<int64_t>(seconds * 1e9 + 0.5); }
int64_t SteppedClock::PerformanceCounter() { return nanoseconds; }
int64_t SteppedClock::PerformanceFrequency() { return 1000000000; }
uint32_t SteppedClock::TickCount() { return startMs + static_cast<uint32_t>(nanoseconds / 1000000); }
uint32_t SteppedClock::TimeMs() { return TickCount(); }
int64_t SteppedClock::SecondsSinceEpoch() { return epochSeconds + nanoseconds / 1000000000; }

// Null selects the system clock, so activeClock is never null and the readers need no check.
void InstallClock(ClockSource* source) { activeClock = source ? source : &systemClock; }
void UseSystemClock() { activeClock = &systemClock; }

namespace {
int64_t Tapped(ClockReading clock, int64_t value) {
  if (ReadingTap* tap = CurrentReadingTap()) tap->Clock(clock, value);
  return value;
}
}  // namespace

int64_t QueryPerformanceCounter() { return Tapped(ClockReading::PerformanceCounter, activeClock->PerformanceCounter()); }
int64_t QueryPerformanceFrequency() {
  return Tapped(ClockReading::PerformanceFrequency, activeClock->PerformanceFrequency());
}
// The tap takes 64-bit values; a 32-bit tick passes through it and back without loss.
uint32_t GetTickCount() { return static_cast<uint32_t>(Tapped(ClockReading::TickCount, activeClock->TickCount())); }
uint32_t TimeGetTime() { return static_cast<uint32_t>(Tapped(ClockReading::TimeMs, activeClock->TimeMs())); }
int64_t CurrentTimeSeconds() { return Tapped(ClockReading::SecondsSinceEpoch, activeClock->SecondsSinceEpoch()); }

}  // namespace platform
