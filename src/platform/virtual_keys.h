// Virtual-key codes: the numbering the game's 256-entry key table uses.
//
// Codes follow the conventional desktop numbering: letters 'A'..'Z' and
// digits '0'..'9' are their ASCII values, Escape is 27, Space 32, the arrows
// 37..40, F1 112 and so on. The platform translates each physical key of a
// standard keyboard to one of these codes; scripts and tests go the other
// way to produce the same keyboard events a person would.
#pragma once

#include <cstdint>

namespace platform {

namespace vk {
constexpr uint8_t Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19, Capital = 20,
                  Escape = 27, Space = 32, Left = 37, Up = 38, Right = 39, Down = 40, F1 = 112, F10 = 121, F11 = 122;
}

// The virtual-key code of an SDL scancode (as an int, so this header needs no
// SDL), or 0 when the key has none.
uint8_t VirtualKeyFromScancode(int scancode);

// The scancode that produces a virtual key, or 0 when no key does.
int ScancodeFromVirtualKey(uint8_t virtualKey);

}  // namespace platform
