#include "player/weapon_controls.h"

#include "input/input_map.h"

namespace {

constexpr float kTriggerHeld = 0.5f;

bool Pressed(platform::ButtonState state) { return state == platform::ButtonState::PRESSED; }
bool DeviceButtonDown(const platform::MouseDeviceState& mouse, int button) {
  return (mouse.rgbButtons[button] & 0x80) != 0;
}

}  // namespace

WeaponControls ReadWeaponControls(const uint8_t* keys, const platform::MouseDeviceState& mouse,
                                  const platform::MouseButtonStateTracker& mouseTracker,
                                  const platform::GamePad::State& pad,
                                  const platform::GamePadButtonStateTracker& padTracker) {
  WeaponControls controls;
  controls.slot1 = keys[keys::Digit1] != 0;
  controls.slot2 = keys[keys::Digit2] != 0;
  controls.slot3 = keys[keys::Digit3] != 0;
  controls.previous = mouse.lZ < 0 || Pressed(padTracker.leftShoulder);
  controls.next = mouse.lZ > 0 || Pressed(padTracker.rightShoulder);
  controls.melee = DeviceButtonDown(mouse, 1) || Pressed(padTracker.rightStick);
  controls.fireHeld = DeviceButtonDown(mouse, 0) || pad.triggers.right > kTriggerHeld;
  controls.firePressed = Pressed(mouseTracker.leftButton) || Pressed(padTracker.rightTrigger);
  controls.reload = keys[keys::R] != 0 || Pressed(padTracker.x);
  return controls;
}
