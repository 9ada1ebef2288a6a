/*
 * Reduces the held walk keys and the left stick to one direction code. ReadMovementInput copies
 * both into a MovementInput, and MovementDirectionCode looks that up in an ordered table, keeping
 * nothing between calls.
 */
#include "input/input_map.h"

#include "input/action_input.h"
#include "input/input_state.h"

int MovementDirectionCode(const MovementInput& in) {
  // No dead zone is applied: with no keys held, stickX 0.01 and stickY 0.9 already give 5, not 4.
  const bool padUp = in.padConnected && in.stickY > 0, padDown = in.padConnected && in.stickY < 0;
  const bool padLeft = in.padConnected && in.stickX < 0, padRight = in.padConnected && in.stickX > 0;
  struct Line {
    bool keys, stick;
    int code;
  };
  // Diagonals first, so two keys held together never read as one of them.
  const Line lines[] = {
      {in.forward && in.left, padUp && padLeft, 6}, {in.forward && in.right, padUp && padRight, 5},
      {in.back && in.right, padDown && padRight, 3}, {in.back && in.left, padDown && padLeft, 2},
      {in.forward, padUp, 4},                        {in.left, padLeft, 7},
      {in.back, padDown, 1},                         {in.right, padRight, 8},
  };
  // Keys and stick don't combine into a diagonal: the forward key with the stick held right gives
  // 4. Of two opposite keys, forward wins over back and left over right.
  for (const Line& line : lines)
    if (line.keys || line.stick) return line.code;
  return 0;
}

MovementInput ReadMovementInput(const InputState& state, const platform::GamePad::State& pad) {
  MovementInput input;
  input.forward = KeyDown(state, Action::MoveForward);
  input.left = KeyDown(state, Action::MoveLeft);
  input.back = KeyDown(state, Action::MoveBack);
  input.right = KeyDown(state, Action::MoveRight);
  input.padConnected = pad.connected;
  input.stickX = pad.thumbSticks.leftX;
  input.stickY = pad.thumbSticks.leftY;
  return input;
}
