// Keys by physical position (SDL scancodes, as plain ints so this header
// needs no SDL) and their names: the layout-free name a file keeps
// ("W", "Left Shift", "Keypad Enter") and the name the key has on the
// keyboard layout in use, for showing to the player ("Z" for the W position
// on a French layout). The names are the video system's own; the returned
// strings are copies.
#pragma once

#include <string>

namespace platform {

// Empty for a scancode outside the keyboard's range or without a name.
std::string ScancodeName(int scancode);
// The scancode a kept name stands for (any letter case), or 0 when none
// does. A name two scancodes share (the second Return) reads as the first.
int ScancodeFromName(const std::string& name);
// The key's name on the current layout; the kept name when the layout gives
// none (before the video system starts, or for a dead key).
std::string LayoutKeyName(int scancode);

}  // namespace platform
