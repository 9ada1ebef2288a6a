#include "platform/relative_mouse.h"

#include "platform/window.h"
#include "platform/window_native.h"

namespace platform {

RelativeMouse::RelativeMouse(Window& gameWindow) : window(gameWindow) {}

bool RelativeMouse::Acquire() {
  LiveInput& live = CurrentLiveInput();
  if (!window.IsActive()) {
    acquired = false;
    return false;
  }
  if (!acquired) live.relativeX = live.relativeY = live.wheel = 0;  // motion from before the focus is gone
  acquired = true;
  return true;
}

bool RelativeMouse::GetDeviceState(MouseDeviceState& state) {
  if (!acquired || !window.IsActive()) {
    acquired = false;
    return false;
  }
  LiveInput& live = CurrentLiveInput();
  state.lX = live.relativeX;
  state.lY = live.relativeY;
  state.lZ = live.wheel;
  for (int i = 0; i < 4; ++i) state.rgbButtons[i] = live.buttonDown[i] ? 0x80 : 0;
  live.relativeX = live.relativeY = live.wheel = 0;
  return true;
}

}  // namespace platform
