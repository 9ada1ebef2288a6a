/*
 * Keeps keyboard and mouse state up to date from window messages and derives button edges by
 * comparing snapshots. ProcessMessage changes the live state; the caller hands a copy from
 * GetState to a tracker's Update, which compares it with the previous one and then stores it. A
 * press and release that both fall between two updates leave no trace in the trackers.
 */
#include "platform/input_devices.h"

namespace platform {

ButtonState TrackButton(bool wasDown, bool isDown) {
  if (isDown) return wasDown ? ButtonState::HELD : ButtonState::PRESSED;
  return wasDown ? ButtonState::RELEASED : ButtonState::UP;
}

void Keyboard::ProcessMessage(const WindowMessage& message) {
  switch (message.kind) {
    case Message::KeyDown:
    // System key messages count too, or keys used together with Alt would be missed. The mask
    // keeps the index inside the 256 bits.
    case Message::SysKeyDown: state.down[message.key & 0xFF] = true; break;
    case Message::KeyUp:
    case Message::SysKeyUp: state.down[message.key & 0xFF] = false; break;
    case Message::ActivateApp: state.down.reset(); break;  // keys released elsewhere never report
    default: break;
  }
}

void KeyboardStateTracker::Update(const Keyboard::State& current) {
  // Down now and not before: a key held over two updates is pressed only in the first.
  pressed = current.down & ~last.down;
  last = current;
}

void Mouse::ProcessMessage(const WindowMessage& message) {
  // Relies on the mouse kinds being declared in one unbroken run from MouseMove to XButtonUp.
  const bool isMouseMessage = message.kind >= Message::MouseMove && message.kind <= Message::XButtonUp;
  if (isMouseMessage && message.kind != Message::MouseWheel) {
    state.x = message.x;
    state.y = message.y;
  }
  switch (message.kind) {
    case Message::LButtonDown: state.leftButton = true; break;
    case Message::LButtonUp: state.leftButton = false; break;
    case Message::RButtonDown: state.rightButton = true; break;
    case Message::RButtonUp: state.rightButton = false; break;
    case Message::MButtonDown: state.middleButton = true; break;
    case Message::MButtonUp: state.middleButton = false; break;
    // One assignment serves both kinds: the number picks the field, with anything but 1 going to
    // xButton2, and the kind gives the value.
    case Message::XButtonDown:
    case Message::XButtonUp:
      (message.xButton == 1 ? state.xButton1 : state.xButton2) = message.kind == Message::XButtonDown;
      break;
    // A running total that nothing here resets, so scrolling is the difference between two
    // snapshots.
    case Message::MouseWheel: state.scrollWheelValue += message.wheelDelta; break;
    // Releases the buttons but keeps the position and the wheel total.
    case Message::ActivateApp:
      state.leftButton = state.middleButton = state.rightButton = state.xButton1 = state.xButton2 = false;
      break;
    default: break;
  }
}

void MouseButtonStateTracker::Update(const Mouse::State& current) {
  leftButton = TrackButton(last.leftButton, current.leftButton);
  middleButton = TrackButton(last.middleButton, current.middleButton);
  rightButton = TrackButton(last.rightButton, current.rightButton);
  xButton1 = TrackButton(last.xButton1, current.xButton1);
  xButton2 = TrackButton(last.xButton2, current.xButton2);
  last = current;
}

void GamePadButtonStateTracker::Update(const GamePad::State& current) {
  // Refers into last, so last may be overwritten only after the final comparison.
  const GamePad::Buttons& was = last.buttons;
  const GamePad::Buttons& is = current.buttons;
  a = TrackButton(was.a, is.a);
  b = TrackButton(was.b, is.b);
  x = TrackButton(was.x, is.x);
  y = TrackButton(was.y, is.y);
  leftStick = TrackButton(was.leftStick, is.leftStick);
  rightStick = TrackButton(was.rightStick, is.rightStick);
  leftShoulder = TrackButton(was.leftShoulder, is.leftShoulder);
  rightShoulder = TrackButton(was.rightShoulder, is.rightShoulder);
  back = TrackButton(was.back, is.back);
  start = TrackButton(was.start, is.start);
  dpadUp = TrackButton(last.dpad.up, current.dpad.up);
  dpadDown = TrackButton(last.dpad.down, current.dpad.down);
  dpadLeft = TrackButton(last.dpad.left, current.dpad.left);
  dpadRight = TrackButton(last.dpad.right, current.dpad.right);
  // Both snapshots go through the same threshold: 0.4 then 0.7 is PRESSED, 0.7 then 0.6 is HELD,
  // and exactly 0.5 counts as up.
  leftTrigger = TrackButton(last.triggers.left > 0.5f, current.triggers.left > 0.5f);
  rightTrigger = TrackButton(last.triggers.right > 0.5f, current.triggers.right > 0.5f);
  last = current;
}

}  // namespace platform
