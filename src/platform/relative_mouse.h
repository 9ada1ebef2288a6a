// The relative mouse: motion, wheel and buttons read straight from the
// device, independent of the window's message queue.
//
// Motion (lX, lY, in mouse counts, +y towards the user) and wheel (lZ, 120
// per notch) accumulate from the moment they happen until the next
// successful GetDeviceState, which returns them and starts again from zero.
// The device works only while the game window has the focus: Acquire and
// GetDeviceState fail in the background and motion made then is dropped.
#pragma once

#include <cstdint>

namespace platform {

struct MouseDeviceState {
  int32_t lX = 0;
  int32_t lY = 0;
  int32_t lZ = 0;
  uint8_t rgbButtons[4] = {};  // bit 7 set while the button is down: left, right, middle, fourth
};
static_assert(sizeof(MouseDeviceState) == 16);

class Window;

class RelativeMouse {
 public:
  // The mouse of the game's window (there is one per process): it works
  // while that window has the focus.
  explicit RelativeMouse(Window& window);
  bool Acquire();
  bool GetDeviceState(MouseDeviceState& state);

 private:
  bool ReadLiveDevice(MouseDeviceState& state);

  bool acquired = false;
};

}  // namespace platform
