/*
 * Turns the raw key table, mouse and pad states into one set of flags. Some flags follow a button
 * for as long as it is down, others are set only by a fresh press, and a few mix both, depending
 * on the device.
 */
#include "player/weapon_controls.h"

#include "input/action_input.h"

namespace {

constexpr float kTriggerHeld = 0.5f;

bool Pressed(platform::ButtonState state) { return state == platform::ButtonState::PRESSED; }
// Only the top bit of the button's byte says it is down.
bool DeviceButtonDown(const platform::MouseDeviceState& mouse, int button) {
  return (mouse.rgbButtons[button] & 0x80) != 0;
}

}  // namespace

WeaponControls ReadWeaponControls(const uint8_t* keys, const platform::MouseDeviceState& mouse,
                                  const platform::MouseButtonStateTracker& mouseTracker,
                                  const platform::GamePad::State& pad,
                                  const platform::GamePadButtonStateTracker& padTracker) {
  const auto held = [keys](Action action) {
    const uint8_t key = VirtualKeyOf(action);
    // A key code of 0 counts as no key, so entry 0 of the table is never read.
    return key != 0 && keys[key] != 0;
  };
  WeaponControls controls;
  controls.slot1 = held(Action::Weapon1);
  controls.slot2 = held(Action::Weapon2);
  controls.slot3 = held(Action::Weapon3);
  controls.previous = mouse.lZ < 0 || PadPressed(padTracker, Action::PreviousWeapon);
  controls.next = mouse.lZ > 0 || PadPressed(padTracker, Action::NextWeapon);
  controls.melee = DeviceButtonDown(mouse, 1) || PadPressed(padTracker, Action::Melee);
  // The trigger must be beyond 0.5; exactly 0.5 does not count. Automatic guns use this flag, the
  // others the press below.
  controls.fireHeld = DeviceButtonDown(mouse, 0) || pad.triggers.right > kTriggerHeld;
  controls.firePressed = Pressed(mouseTracker.leftButton) || PadPressed(padTracker, Action::Fire);
  controls.reload = held(Action::Reload) || PadPressed(padTracker, Action::Reload);
  return controls;
}
