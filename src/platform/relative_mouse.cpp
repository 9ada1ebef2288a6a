/*
 * Serves the relative mouse from the counts gathered in the shared LiveInput. GetDeviceState takes
 * them through ReadLiveDevice, then hands the result to the current tap.
 */
#include "platform/relative_mouse.h"

#include "platform/reading_tap.h"
#include "platform/window.h"
#include "platform/window_native.h"

namespace platform {

RelativeMouse::RelativeMouse(Window&) {}

bool RelativeMouse::Acquire() {
  LiveInput& live = CurrentLiveInput();
  if (!live.focused) {
    acquired = false;
    return false;
  }
  if (!acquired) live.relativeX = live.relativeY = live.wheel = 0;  // motion from before the focus is gone
  acquired = true;
  return true;
}

bool RelativeMouse::GetDeviceState(MouseDeviceState& state) {
  bool read = ReadLiveDevice(state);
  // The tap is called after a failed read too, and may change both the result and the state.
  if (ReadingTap* tap = CurrentReadingTap()) tap->MouseDevice(read, state);
  return read;
}

bool RelativeMouse::ReadLiveDevice(MouseDeviceState& state) {
  LiveInput& live = CurrentLiveInput();
  if (!acquired || !live.focused) {
    // Losing the focus also ends the acquisition, so reads keep failing until Acquire succeeds
    // again.
    acquired = false;
    return false;
  }
  state.lX = live.relativeX;
  state.lY = live.relativeY;
  state.lZ = live.wheel;
  for (int i = 0; i < 4; ++i) state.rgbButtons[i] = live.buttonDown[i] ? 0x80 : 0;
  live.relativeX = live.relativeY = live.wheel = 0;
  return true;
}

}  // namespace platform
