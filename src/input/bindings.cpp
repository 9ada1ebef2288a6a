/*
 * Holds the default table and the exchange that keeps a key or pad button with at most one action.
 * A Bindings object starts from the table's key and pad columns, indexed by action number; BindKey
 * and BindPad then change it through Bind, which first asks Holder who has the value. Keys and pad
 * buttons share these two templates and differ only in value type and in which value counts as
 * empty.
 */
#include "input/bindings.h"

#include <strings.h>

namespace {

constexpr BoundKey Scancode(int scancode) { return {KeyDevice::Keyboard, scancode}; }
// USB HID positions, which SDL's scancodes are.
constexpr int kW = 26, kA = 4, kS = 22, kD = 7, kR = 21, kQ = 20, kE = 8, kL = 15;
constexpr int kDigit1 = 30, kDigit2 = 31, kDigit3 = 32, kEscape = 41;

// Today's keys: the defaults a fresh settings file and "Defaults" give.
constexpr std::array<ActionRow, kActionCount> kTable = {{
    {Action::MoveForward, "moveForward", "Move forward", Scancode(kW), PadButton::LeftStickUp},
    {Action::MoveLeft, "moveLeft", "Move left", Scancode(kA), PadButton::LeftStickLeft},
    {Action::MoveBack, "moveBack", "Move back", Scancode(kS), PadButton::LeftStickDown},
    {Action::MoveRight, "moveRight", "Move right", Scancode(kD), PadButton::LeftStickRight},
    {Action::Fire, "fire", "Fire", {KeyDevice::MouseButton, kMouseLeft}, PadButton::RightTrigger},
    {Action::Melee, "melee", "Melee", {KeyDevice::MouseButton, kMouseRight}, PadButton::RightStick},
    {Action::Reload, "reload", "Reload", Scancode(kR), PadButton::X},
    {Action::Weapon1, "weapon1", "Weapon 1", Scancode(kDigit1), PadButton::None},
    {Action::Weapon2, "weapon2", "Weapon 2", Scancode(kDigit2), PadButton::None},
    {Action::Weapon3, "weapon3", "Weapon 3", Scancode(kDigit3), PadButton::None},
    {Action::PreviousWeapon, "previousWeapon", "Previous weapon", {KeyDevice::Wheel, kWheelDown},
     PadButton::LeftShoulder},
    {Action::NextWeapon, "nextWeapon", "Next weapon", {KeyDevice::Wheel, kWheelUp}, PadButton::RightShoulder},
    {Action::Decoy, "decoy", "Decoy", Scancode(kQ), PadButton::Y},
    {Action::Shop, "shop", "Shop", Scancode(kE), PadButton::B},
    {Action::Pause, "pause", "Pause", Scancode(kEscape), PadButton::Start},
    {Action::FpsReadout, "fpsReadout", "FPS readout", Scancode(kL), PadButton::None},
}};

// Row i must describe action number i, because RowOf indexes without searching: Fire is 4, so its
// row is the fifth. A missing last row fails the build as well, since it would be zero-filled and
// action 0 is not 15.
constexpr bool InActionOrder() {
  for (size_t i = 0; i < kTable.size(); ++i)
    if (static_cast<size_t>(kTable[i].action) != i) return false;
  return true;
}
static_assert(InActionOrder(), "RowOf indexes the table by action");

}  // namespace

const std::array<ActionRow, kActionCount> kActions = kTable;

const ActionRow& RowOf(Action action) { return kActions[static_cast<size_t>(action)]; }

std::optional<Action> ActionFromName(const std::string& name) {
  for (const ActionRow& row : kActions)
    if (strcasecmp(row.name, name.c_str()) == 0) return row.action;
  return std::nullopt;
}

// No default key repeats, and among the pad buttons only None does, so a fresh object already
// keeps the one-holder rule.
Bindings::Bindings() {
  for (const ActionRow& row : kActions) {
    keys[Index(row.action)] = row.key;
    pads[Index(row.action)] = row.pad;
  }
}

namespace {

// The action other than self holding value in slots, if any; an empty value
// is never held.
template <class Value, size_t N>
std::optional<Action> Holder(const std::array<Value, N>& slots, Value value, Value empty) {
  // Several actions may be empty at once, as the three weapon slots are on the pad. Without this
  // test one of them would count as the holder, and unbinding would start an exchange.
  if (value == empty) return std::nullopt;
  for (size_t i = 0; i < N; ++i)
    if (slots[i] == value) return static_cast<Action>(i);
  return std::nullopt;
}

// With the defaults, giving Fire the right mouse button finds Melee as the holder: Melee gets
// Mouse Left, Fire gets Mouse Right, and Melee is returned.
template <class Value, size_t N>
std::optional<Action> Bind(std::array<Value, N>& slots, size_t index, Value value, Value empty) {
  std::optional<Action> holder = Holder(slots, value, empty);
  // The action already has this value, so nothing changes and no other action is reported.
  if (holder && static_cast<size_t>(*holder) == index) return std::nullopt;
  // Has to come before slots[index] is overwritten, as the old value is what the holder receives.
  // If that was empty, the holder ends up unbound.
  if (holder) slots[static_cast<size_t>(*holder)] = slots[index];
  slots[index] = value;
  return holder;
}

}  // namespace

std::optional<Action> Bindings::ActionOfKey(BoundKey key) const { return Holder(keys, key, kNoKey); }
std::optional<Action> Bindings::ActionOfPad(PadButton button) const { return Holder(pads, button, PadButton::None); }

std::optional<Action> Bindings::BindKey(Action action, BoundKey key) { return Bind(keys, Index(action), key, kNoKey); }
std::optional<Action> Bindings::BindPad(Action action, PadButton button) {
  return Bind(pads, Index(action), button, PadButton::None);
}
