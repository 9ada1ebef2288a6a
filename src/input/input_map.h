// The keys and buttons the game reacts to, and the movement direction code.
//
// Keys are virtual-key codes into the InputState key table. The direction
// code tells the player which way to walk: 0 none, 1 back, 2 back-left,
// 3 back-right, 4 forward, 5 forward-right, 6 forward-left, 7 left, 8 right.
#pragma once

#include <cstdint>

#include "platform/input_devices.h"

namespace keys {
constexpr uint8_t Escape = 27, Space = 32, Left = 37, Up = 38, Right = 39, Down = 40;
constexpr uint8_t Digit1 = 49, Digit2 = 50, Digit3 = 51;
constexpr uint8_t A = 65, D = 68, E = 69, G = 71, L = 76, O = 79, Q = 81, R = 82, S = 83, W = 87, X = 88;
}  // namespace keys

struct MovementInput {
  bool forward = false, left = false, back = false, right = false;  // W, A, S, D held
  bool padConnected = false;
  float stickX = 0.0f, stickY = 0.0f;  // left stick, +y forward
};

// The first line of the direction table that matches, keys or stick.
int MovementDirectionCode(const MovementInput& input);

class InputState;

// Movement as the key table holds W, A, S, D and the pad's left stick stands.
MovementInput ReadMovementInput(const InputState& input, const platform::GamePad::State& pad);
