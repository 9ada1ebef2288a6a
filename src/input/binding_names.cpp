/*
 * Translates keys and pad buttons to text and back, using one table for the mouse, one for the pad
 * and the platform's scancode names for the keyboard. ReadableScancode guards the keyboard in both
 * directions, so KeyName gives no keyboard name that KeyFromName would refuse. Going to text,
 * whatever has no entry becomes "none"; coming from text, "none" is a real answer, the empty
 * binding, while an unknown name gives nullopt.
 */
#include "input/binding_names.h"

#include <strings.h>

#include "platform/key_names.h"
#include "platform/virtual_keys.h"

namespace {

constexpr const char* kNone = "none";

struct MouseKeyName {
  BoundKey key;
  const char* name;
};
constexpr MouseKeyName kMouseKeys[] = {
    {{KeyDevice::MouseButton, kMouseLeft}, "Mouse Left"},     {{KeyDevice::MouseButton, kMouseRight}, "Mouse Right"},
    {{KeyDevice::MouseButton, kMouseMiddle}, "Mouse Middle"}, {{KeyDevice::MouseButton, kMouseX1}, "Mouse X1"},
    {{KeyDevice::MouseButton, kMouseX2}, "Mouse X2"},         {{KeyDevice::Wheel, kWheelUp}, "Wheel Up"},
    {{KeyDevice::Wheel, kWheelDown}, "Wheel Down"},
};

// PadButtonFromName matches name and ignores label, so a label can be reworded freely, but a
// changed name no longer matches text saved earlier.
struct PadButtonNames {
  PadButton button;
  const char* name;
  const char* label;
};
constexpr PadButtonNames kPadButtons[] = {
    {PadButton::None, kNone, "none"},
    {PadButton::A, "a", "A"},
    {PadButton::B, "b", "B"},
    {PadButton::X, "x", "X"},
    {PadButton::Y, "y", "Y"},
    {PadButton::Back, "back", "Back"},
    {PadButton::Start, "start", "Start"},
    {PadButton::LeftStick, "leftstick", "Left stick click"},
    {PadButton::RightStick, "rightstick", "Right stick click"},
    {PadButton::LeftShoulder, "leftshoulder", "Left shoulder"},
    {PadButton::RightShoulder, "rightshoulder", "Right shoulder"},
    {PadButton::DPadUp, "dpup", "D-pad up"},
    {PadButton::DPadDown, "dpdown", "D-pad down"},
    {PadButton::DPadLeft, "dpleft", "D-pad left"},
    {PadButton::DPadRight, "dpright", "D-pad right"},
    {PadButton::LeftTrigger, "lefttrigger", "Left trigger"},
    {PadButton::RightTrigger, "righttrigger", "Right trigger"},
    {PadButton::LeftStickUp, "leftstick-up", "Left stick up"},
    {PadButton::LeftStickDown, "leftstick-down", "Left stick down"},
    {PadButton::LeftStickLeft, "leftstick-left", "Left stick left"},
    {PadButton::LeftStickRight, "leftstick-right", "Left stick right"},
};

bool SameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// A keyboard key the game can keep by name and read from its key table.
bool ReadableScancode(int scancode) {
  const std::string name = platform::ScancodeName(scancode);
  // The name must lead back to the same scancode. If two scancodes shared a name, only the one the
  // lookup returns would pass, since the other would come back from a file as a different key.
  return !name.empty() && platform::ScancodeFromName(name) == scancode &&
         platform::VirtualKeyFromScancode(scancode) != 0;
}

const PadButtonNames* PadEntry(PadButton button) {
  for (const PadButtonNames& entry : kPadButtons)
    if (entry.button == button) return &entry;
  // Only for a value outside the table: None has a row of its own, which is also how "none" is
  // read back as a button.
  return nullptr;
}

}  // namespace

std::string KeyName(BoundKey key) {
  if (key.device == KeyDevice::Keyboard) return ReadableScancode(key.code) ? platform::ScancodeName(key.code) : kNone;
  // A binding with KeyDevice::None goes through this loop too, matches no row and comes out as
  // "none".
  for (const MouseKeyName& entry : kMouseKeys)
    if (entry.key == key) return entry.name;
  return kNone;
}

std::optional<BoundKey> KeyFromName(const std::string& name) {
  // The optional returned here holds kNoKey, so a caller can tell a deliberate "none" from a name
  // it has to refuse.
  if (SameName(name, kNone)) return kNoKey;
  for (const MouseKeyName& entry : kMouseKeys)
    if (SameName(name, entry.name)) return entry.key;
  const int scancode = platform::ScancodeFromName(name);
  if (scancode == 0 || !ReadableScancode(scancode)) return std::nullopt;
  return BoundKey{KeyDevice::Keyboard, scancode};
}

std::string KeyLabel(BoundKey key) {
  if (key.device == KeyDevice::Keyboard && ReadableScancode(key.code)) return platform::LayoutKeyName(key.code);
  return KeyName(key);
}

std::string PadButtonName(PadButton button) {
  const PadButtonNames* entry = PadEntry(button);
  return entry ? entry->name : kNone;
}

std::optional<PadButton> PadButtonFromName(const std::string& name) {
  for (const PadButtonNames& entry : kPadButtons)
    if (SameName(name, entry.name)) return entry.button;
  return std::nullopt;
}

std::string PadButtonLabel(PadButton button) {
  const PadButtonNames* entry = PadEntry(button);
  return entry ? entry->label : kNone;
}
