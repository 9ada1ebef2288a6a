// The movement direction code and what it is read from: the walk actions'
// keys (input/action_input.h) and the pad's left stick. The code tells the
// player which way to walk: 0 none, 1 back, 2 back-left, 3 back-right,
// 4 forward, 5 forward-right, 6 forward-left, 7 left, 8 right.
#pragma once

#include <cstdint>

#include "platform/input_devices.h"

struct MovementInput {
  bool forward = false, left = false, back = false, right = false;  // the walk keys held
  bool padConnected = false;
  float stickX = 0.0f, stickY = 0.0f;  // left stick, +y forward
};

// The first line of the direction table that matches, keys or stick.
int MovementDirectionCode(const MovementInput& input);

class InputState;

// Movement as the key table holds the walk keys and the pad's left stick stands.
MovementInput ReadMovementInput(const InputState& input, const platform::GamePad::State& pad);
