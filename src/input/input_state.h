// What the player is doing with keyboard and mouse, as the game reads it.
//
// keys: 258 entries written by the window procedure — 0..255 one per
// virtual key (1 while down), 256 the left and 257 the right mouse button.
// The game consumes a key by writing 0 into its entry; it stays 0 until the
// next key-down message. mouseState is the relative mouse as last read by
// ReadMouse; lookCounts the motion of every read since the camera last
// turned; cursorPos the last cursor position in client coordinates.
// Owned by the Game; the mouse device belongs to the window it was made for.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/relative_mouse.h"

namespace platform {
struct WindowMessage;
}

constexpr int kKeyTableSize = 258;
constexpr int kLeftMouseEntry = 256;
constexpr int kRightMouseEntry = 257;

// Relative mouse counts (+y towards the user) not yet turned into camera look.
struct MouseCounts {
  int32_t x = 0, y = 0;
};

struct CursorPosition {
  int32_t x = 0, y = 0;
};

class InputState {
 public:
  InputState();

  bool IsKeyDown(unsigned key) const { return key < kKeyTableSize && keys[key] != 0; }
  void SetKey(unsigned key, uint8_t value) {
    if (key < kKeyTableSize) keys[key] = value;
  }
  // What a window message says about keys, mouse buttons and the cursor;
  // other messages leave the state as it is.
  void Apply(const platform::WindowMessage& message);
  // Acquire, then read the device; a failed read leaves the last state and
  // adds nothing to lookCounts.
  void ReadMouse();
  platform::MouseDeviceState GetMouseState() const { return mouseState; }
  CursorPosition GetCursorPos() const { return cursorPos; }

  std::unique_ptr<std::array<uint8_t, kKeyTableSize>> keyTable;
  uint8_t* keys;
  std::unique_ptr<platform::RelativeMouse> mouseDevice;
  platform::MouseDeviceState mouseState;
  MouseCounts lookCounts;  // the camera takes them and sets them back to zero
  CursorPosition cursorPos;
};
