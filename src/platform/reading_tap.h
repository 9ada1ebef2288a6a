// A tap on every reading the game takes of its clocks and its input: the
// clock calls (clock.h), the window's messages, focus and visibility, the
// keyboard's live state, the relative mouse, the game pad and the window's
// rectangle. Each reading is first taken as usual (from the devices, the
// system clock or an installed stepped clock), then handed to the installed
// tap, which may write it down (recording a replay) or replace it (playing
// one back). With no tap installed the readings pass untouched.
//
// The tap is not owned and must outlive its installation. Main thread only;
// readings taken for a report rather than for the game go through
// UntappedReadings, so reading a report never moves a recording or a
// playback along.
#pragma once

#include <cstdint>

#include "platform/input_devices.h"
#include "platform/relative_mouse.h"
#include "platform/window.h"

namespace platform {

enum class ClockReading : uint8_t { PerformanceCounter, PerformanceFrequency, TickCount, TimeMs, SecondsSinceEpoch };
enum class WindowFlag : uint8_t { Active, Shown };

class ReadingTap {
 public:
  virtual ~ReadingTap() = default;
  // The millisecond clocks pass their 32-bit values widened, unsigned.
  virtual void Clock(ClockReading clock, int64_t& value) = 0;
  // taken: whether PeekMessage found a message (then message holds it).
  virtual void Message(bool& taken, WindowMessage& message) = 0;
  virtual void Flag(WindowFlag flag, bool& value) = 0;
  virtual void Key(uint8_t virtualKey, bool& down) = 0;
  // read: whether GetDeviceState succeeded (then state holds the counts).
  virtual void MouseDevice(bool& read, MouseDeviceState& state) = 0;
  virtual void Pad(GamePad::State& state) = 0;
  // read: whether GetWindowRect succeeded (then rect holds the rectangle).
  virtual void WindowRectangle(bool& read, WindowRect& rect) = 0;
  // The main loop ends each of its iterations with this call.
  virtual void EndFrame() = 0;
  // False while readings come from a replay: the loop's waits for the next
  // message then return at once, as the replay holds what came next.
  virtual bool WaitsForMessages() const { return true; }
};

void InstallReadingTap(ReadingTap* tap);  // null removes the tap
ReadingTap* InstalledReadingTap();
ReadingTap* CurrentReadingTap();  // the installed tap, or null while UntappedReadings live

// While one lives, readings bypass the installed tap.
class UntappedReadings {
 public:
  UntappedReadings();
  ~UntappedReadings();
  UntappedReadings(const UntappedReadings&) = delete;
  UntappedReadings& operator=(const UntappedReadings&) = delete;
};

// Calls the installed tap's EndFrame, if there is one.
void EndReadingFrame();

}  // namespace platform
