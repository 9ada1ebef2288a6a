// Keyboard, mouse and game pad with their edge trackers.
//
// The keyboard and the mouse learn their state from the window messages the
// game passes to ProcessMessage; the game pad is polled (player 0 is the
// first controller SDL can open; one plugged in or pulled out while the game
// runs is seen at the next GetState). Tracker Update calls compare a new
// state with the previous one: PRESSED means "went down since the last
// Update", RELEASED "went up", HELD "still down", UP "still up".
#pragma once

#include <bitset>
#include <cstdint>

#include "platform/window.h"

namespace platform {

enum class ButtonState : uint8_t { UP = 0, HELD = 1, RELEASED = 2, PRESSED = 3 };

ButtonState TrackButton(bool wasDown, bool isDown);

class Keyboard {
 public:
  struct State {
    std::bitset<256> down;
    bool IsKeyDown(uint8_t virtualKey) const { return down[virtualKey]; }
  };

  void ProcessMessage(const WindowMessage& message);
  State GetState() const { return state; }

 private:
  State state;
};

class KeyboardStateTracker {
 public:
  void Update(const Keyboard::State& current);
  bool IsKeyPressed(uint8_t virtualKey) const { return pressed[virtualKey]; }

 private:
  Keyboard::State last;
  std::bitset<256> pressed;
};

class Mouse {
 public:
  struct State {
    bool leftButton = false, middleButton = false, rightButton = false, xButton1 = false, xButton2 = false;
    int32_t x = 0, y = 0;
    int32_t scrollWheelValue = 0;  // sum of wheel deltas, 120 per notch
  };

  void ProcessMessage(const WindowMessage& message);
  State GetState() const { return state; }

 private:
  State state;
};

class MouseButtonStateTracker {
 public:
  void Update(const Mouse::State& current);
  ButtonState leftButton = ButtonState::UP, middleButton = ButtonState::UP, rightButton = ButtonState::UP,
              xButton1 = ButtonState::UP, xButton2 = ButtonState::UP;

 private:
  Mouse::State last;
};

class GamePad {
 public:
  enum class DeadZone { IndependentAxes, Circular, None };

  struct Buttons {
    bool a = false, b = false, x = false, y = false, leftStick = false, rightStick = false, leftShoulder = false,
         rightShoulder = false, back = false, start = false;
  };
  struct DPad {
    bool up = false, down = false, right = false, left = false;
  };
  struct ThumbSticks {
    float leftX = 0, leftY = 0, rightX = 0, rightY = 0;  // -1..1, +y up
  };
  struct Triggers {
    float left = 0, right = 0;  // 0..1
  };
  struct State {
    bool connected = false;
    Buttons buttons;
    DPad dpad;
    ThumbSticks thumbSticks;
    Triggers triggers;
    bool IsConnected() const { return connected; }
  };

  GamePad();
  ~GamePad();
  GamePad(const GamePad&) = delete;
  GamePad& operator=(const GamePad&) = delete;

  State GetState(int player, DeadZone deadZone = DeadZone::IndependentAxes);

 private:
  State ReadLive(int player, DeadZone deadZone);

  void* controller = nullptr;  // the open SDL game controller of player 0
};

class GamePadButtonStateTracker {
 public:
  void Update(const GamePad::State& current);

  ButtonState a = ButtonState::UP, b = ButtonState::UP, x = ButtonState::UP, y = ButtonState::UP,
              leftStick = ButtonState::UP, rightStick = ButtonState::UP, leftShoulder = ButtonState::UP,
              rightShoulder = ButtonState::UP, back = ButtonState::UP, start = ButtonState::UP;
  ButtonState dpadUp = ButtonState::UP, dpadDown = ButtonState::UP, dpadLeft = ButtonState::UP,
              dpadRight = ButtonState::UP;
  // A trigger counts as down beyond half travel.
  ButtonState leftTrigger = ButtonState::UP, rightTrigger = ButtonState::UP;

 private:
  GamePad::State last;
};

}  // namespace platform
