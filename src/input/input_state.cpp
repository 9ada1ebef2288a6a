/*
 * Gathers keyboard and mouse input by two routes: Apply turns window messages into key table
 * entries and the cursor position, while ReadMouse polls the relative mouse device.
 */
#include "input/input_state.h"

#include "platform/window.h"

// keys points into the array keyTable owns, so keyTable must stay declared before it.
InputState::InputState()
    : keyTable(std::make_unique<std::array<uint8_t, kKeyTableSize>>()), keys(keyTable->data()) {}

void InputState::ReadMouse() {
  if (!mouseDevice) return;
  mouseDevice->Acquire();
  if (!mouseDevice->GetDeviceState(mouseState)) return;
  // Added, not assigned: reads of 3 and 4 between two camera turns leave 7.
  lookCounts.x += mouseState.lX;
  lookCounts.y += mouseState.lY;
}

void InputState::Apply(const platform::WindowMessage& message) {
  using platform::Message;
  switch (message.kind) {
    case Message::KeyDown: SetKey(message.key, 1); break;
    case Message::KeyUp: SetKey(message.key, 0); break;
    case Message::MouseMove: cursorPos = {message.x, message.y}; break;
    case Message::LButtonDown:
    case Message::LButtonUp: SetKey(kLeftMouseEntry, message.kind == Message::LButtonDown ? 1 : 0); break;
    case Message::RButtonDown:
    case Message::RButtonUp: SetKey(kRightMouseEntry, message.kind == Message::RButtonDown ? 1 : 0); break;
    default: break;
  }
}
