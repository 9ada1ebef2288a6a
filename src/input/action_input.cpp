/*
 * Answers whether an action's key is held and whether its pad button has just gone down. Both
 * questions start at the action's row from RowOf: the key is turned into a virtual-key code and
 * looked up in InputState, while the pad button is matched against kTracked to find the tracker
 * field to read. An action whose row has nothing readable here answers no.
 */
#include "input/action_input.h"

#include <array>
#include <utility>

#include "input/input_state.h"
#include "platform/virtual_keys.h"

namespace {

using Tracker = platform::GamePadButtonStateTracker;
using TrackedButton = platform::ButtonState Tracker::*;

// The pad buttons the tracker follows, by the table's names for them.
constexpr std::array<std::pair<PadButton, TrackedButton>, 16> kTracked = {{
    {PadButton::A, &Tracker::a},
    {PadButton::B, &Tracker::b},
    {PadButton::X, &Tracker::x},
    {PadButton::Y, &Tracker::y},
    {PadButton::Back, &Tracker::back},
    {PadButton::Start, &Tracker::start},
    {PadButton::LeftStick, &Tracker::leftStick},
    {PadButton::RightStick, &Tracker::rightStick},
    {PadButton::LeftShoulder, &Tracker::leftShoulder},
    {PadButton::RightShoulder, &Tracker::rightShoulder},
    {PadButton::DPadUp, &Tracker::dpadUp},
    {PadButton::DPadDown, &Tracker::dpadDown},
    {PadButton::DPadLeft, &Tracker::dpadLeft},
    {PadButton::DPadRight, &Tracker::dpadRight},
    {PadButton::LeftTrigger, &Tracker::leftTrigger},
    {PadButton::RightTrigger, &Tracker::rightTrigger},
}};

}  // namespace

uint8_t VirtualKeyOf(Action action) {
  const BoundKey key = RowOf(action).key;
  return key.device == KeyDevice::Keyboard ? platform::VirtualKeyFromScancode(key.code) : 0;
}

bool KeyDown(const InputState& input, Action action) {
  // Fire sits on a mouse button, so its code is 0 and the answer is false without asking the key
  // table.
  const uint8_t key = VirtualKeyOf(action);
  return key != 0 && input.IsKeyDown(key);
}

void ReleaseKey(InputState& input, Action action) {
  if (const uint8_t key = VirtualKeyOf(action)) input.SetKey(key, 0);
}

bool PadPressed(const Tracker& tracker, Action action) {
  const PadButton button = RowOf(action).pad;
  for (const auto& [name, member] : kTracked)
    if (name == button) return tracker.*member == platform::ButtonState::PRESSED;
  // Reached for PadButton::None and for the stick halves, such as MoveForward's LeftStickUp, which
  // have no entry in kTracked.
  return false;
}
