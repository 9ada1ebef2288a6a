// The game's actions and the keys and pad buttons that do them.
//
// kActions is the one table of what the player does from the keyboard, the
// mouse buttons and the pad: each row is an action's name (in settings.ini
// and scripts), its label, its default key and its default pad button. A
// BoundKey is a keyboard key by physical position (an SDL scancode, so WASD
// stays under the left hand on any layout), a mouse button or a wheel
// direction; a PadButton is a button, a trigger or a half of the left stick.
// Bindings holds one of each per action and never gives the same key, or the
// same pad button, to two actions. Menu navigation, the free debug camera's
// keys, looking (mouse motion, right stick) and the window's full-screen
// keys stay fixed and are not in the table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

enum class Action : uint8_t {
  MoveForward, MoveLeft, MoveBack, MoveRight,
  Fire, Melee, Reload,
  Weapon1, Weapon2, Weapon3, PreviousWeapon, NextWeapon,
  Decoy, Shop, Pause, FpsReadout,
};
inline constexpr int kActionCount = 16;

enum class KeyDevice : uint8_t { None, Keyboard, MouseButton, Wheel };
inline constexpr int kMouseLeft = 0, kMouseRight = 1, kMouseMiddle = 2, kMouseX1 = 3, kMouseX2 = 4;
inline constexpr int kWheelUp = 1, kWheelDown = -1;

struct BoundKey {
  KeyDevice device = KeyDevice::None;
  int code = 0;  // the scancode, the mouse button (kMouse...) or the wheel direction (kWheel...)
  bool operator==(const BoundKey&) const = default;
};
inline constexpr BoundKey kNoKey{};

enum class PadButton : uint8_t {
  None, A, B, X, Y, Back, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DPadUp, DPadDown, DPadLeft, DPadRight, LeftTrigger, RightTrigger,
  LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
};

struct ActionRow {
  Action action;
  const char* name;   // settings.ini and scripts
  const char* label;  // the Controls page, the README and --help
  BoundKey key;
  PadButton pad;
};
extern const std::array<ActionRow, kActionCount> kActions;  // in Action's order

const ActionRow& RowOf(Action action);
// The action a name (any letter case) stands for.
std::optional<Action> ActionFromName(const std::string& name);

class Bindings {
 public:
  Bindings();  // every action on its default key and pad button

  BoundKey KeyOf(Action action) const { return keys[Index(action)]; }
  PadButton PadOf(Action action) const { return pads[Index(action)]; }
  std::optional<Action> ActionOfKey(BoundKey key) const;
  std::optional<Action> ActionOfPad(PadButton button) const;

  // Gives key (pad button) to action. An action that held it takes action's
  // old one in exchange and is returned; kNoKey (PadButton::None) unbinds.
  std::optional<Action> BindKey(Action action, BoundKey key);
  std::optional<Action> BindPad(Action action, PadButton button);

  bool operator==(const Bindings&) const = default;

 private:
  static size_t Index(Action action) { return static_cast<size_t>(action); }
  std::array<BoundKey, kActionCount> keys;
  std::array<PadButton, kActionCount> pads;
};
