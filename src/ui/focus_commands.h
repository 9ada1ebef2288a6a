// The focus command one update's presses give, for a FocusRing: the arrows,
// Tab (Shift+Tab backwards), Return, keypad Enter and Space on the keyboard;
// the d-pad and A on the pad. The menus' keys are fixed, so a player who
// rebinds the game's keys can always find their way back through the pages.
#pragma once

#include "platform/input_devices.h"
#include "ui/focus_ring.h"

// None when no navigation key or button went down in this update; with
// several, the first of the keyboard's, then the pad's.
FocusCommand ReadFocusCommand(const platform::KeyboardStateTracker& keys, const platform::Keyboard::State& held,
                              const platform::GamePadButtonStateTracker& pad);
