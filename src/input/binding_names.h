// The names of keys and pad buttons: the one a file or a script keeps and
// the one the player is shown.
//
// Kept keyboard names are the video system's layout-free scancode names
// ("W", "Left Shift", "Keypad Enter"); the mouse's are "Mouse Left",
// "Mouse Right", "Mouse Middle", "Mouse X1", "Mouse X2", "Wheel Up" and
// "Wheel Down"; kept pad names are the controller database's ("a",
// "righttrigger", "dpup"), with "leftstick-up" and the like for the stick's
// halves. "none" is no key or button. Only keys the game can read are named
// back: a keyboard key whose scancode has a name of its own and a virtual key.
#pragma once

#include <optional>
#include <string>

#include "input/bindings.h"

std::string KeyName(BoundKey key);
// Any letter case; nullopt when the name is no key the game can read.
std::optional<BoundKey> KeyFromName(const std::string& name);
// The name on the current keyboard layout (the kept name for mouse and wheel).
std::string KeyLabel(BoundKey key);

std::string PadButtonName(PadButton button);
std::optional<PadButton> PadButtonFromName(const std::string& name);
std::string PadButtonLabel(PadButton button);  // "Right trigger"
