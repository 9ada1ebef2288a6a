/*
 * Turns the input state's key table and cursor position into the mouse state and point that
 * elements hit-test with; the base Update does nothing, so elements without per-update work can
 * inherit it.
 */
#include "ui/base_ui_element.h"

void BaseUIElement::Update(const platform::GamePad::State&, const platform::GamePadButtonStateTracker&) {}

platform::Mouse::State ReadUIMouse(const InputState& input) {
  platform::Mouse::State state;
  state.leftButton = input.IsKeyDown(kLeftMouseEntry);
  state.rightButton = input.IsKeyDown(kRightMouseEntry);
  const CursorPosition cursor = input.GetCursorPos();
  state.x = cursor.x;
  state.y = cursor.y;
  return state;
}

UIPoint CursorPoint(const InputState& input) {
  const CursorPosition cursor = input.GetCursorPos();
  return {cursor.x, cursor.y};
}
