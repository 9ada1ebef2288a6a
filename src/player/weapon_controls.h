// The weapon inputs of one playing frame, read once from the key table, the
// relative mouse, the message mouse's tracker and the game pad, so the
// weapon actions never look at devices themselves (and tests can state
// inputs directly). `keys` is the InputState's 258-entry key table.
#pragma once

#include <cstdint>

#include "platform/input_devices.h"
#include "platform/relative_mouse.h"

struct WeaponControls {
  bool slot1 = false, slot2 = false, slot3 = false;  // keys 1, 2, 3 held
  bool previous = false;     // wheel down or left shoulder pressed
  bool next = false;         // wheel up or right shoulder pressed
  bool melee = false;        // right button held or right-stick click pressed
  bool fireHeld = false;     // left button held or right trigger beyond half
  bool firePressed = false;  // left button or right trigger went down this frame
  bool reload = false;       // R held or X pressed
};

// `mouse` is the relative mouse as read at the start of the frame; the
// trackers were updated by the frame's prologue.
WeaponControls ReadWeaponControls(const uint8_t* keys, const platform::MouseDeviceState& mouse,
                                  const platform::MouseButtonStateTracker& mouseTracker,
                                  const platform::GamePad::State& pad,
                                  const platform::GamePadButtonStateTracker& padTracker);
