#include "input/input_state.h"

InputState::InputState()
    : keyTable(std::make_unique<std::array<uint8_t, kKeyTableSize>>()), keys(keyTable->data()) {}

void InputState::ReadMouse() {
  if (!mouseDevice) return;
  mouseDevice->Acquire();
  if (!mouseDevice->GetDeviceState(mouseState)) return;
  lookCounts.x += mouseState.lX;
  lookCounts.y += mouseState.lY;
}
