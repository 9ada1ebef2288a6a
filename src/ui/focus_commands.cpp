/*
 * Maps one update's key and pad presses to at most one focus command. Two tables pair inputs with
 * commands, and ReadFocusCommand scans them in order and returns at the first match, so row order
 * is the priority: Up and Return pressed together give Up.
 */
#include "ui/focus_commands.h"

#include "platform/virtual_keys.h"

namespace {

struct KeyCommand {
  uint8_t virtualKey;
  FocusCommand command;
};
// Keypad Enter arrives as Return's virtual key.
constexpr KeyCommand kKeyCommands[] = {
    {platform::vk::Up, FocusCommand::Up},        {platform::vk::Down, FocusCommand::Down},
    {platform::vk::Left, FocusCommand::Left},    {platform::vk::Right, FocusCommand::Right},
    {platform::vk::Tab, FocusCommand::Next},     {platform::vk::Return, FocusCommand::Press},
    {platform::vk::Space, FocusCommand::Press},
};

struct PadCommand {
  // A pointer to a tracker member, so each row names the button it reads and one loop serves them
  // all.
  platform::ButtonState platform::GamePadButtonStateTracker::*button;
  FocusCommand command;
};
constexpr PadCommand kPadCommands[] = {
    {&platform::GamePadButtonStateTracker::dpadUp, FocusCommand::Up},
    {&platform::GamePadButtonStateTracker::dpadDown, FocusCommand::Down},
    {&platform::GamePadButtonStateTracker::dpadLeft, FocusCommand::Left},
    {&platform::GamePadButtonStateTracker::dpadRight, FocusCommand::Right},
    {&platform::GamePadButtonStateTracker::a, FocusCommand::Press},
};

}  // namespace

FocusCommand ReadFocusCommand(const platform::KeyboardStateTracker& keys, const platform::Keyboard::State& held,
                              const platform::GamePadButtonStateTracker& pad) {
  for (const KeyCommand& entry : kKeyCommands) {
    if (!keys.IsKeyPressed(entry.virtualKey)) continue;
    // Tab must be newly pressed, but Shift only has to be down, since it is normally pressed
    // before Tab.
    if (entry.command == FocusCommand::Next && held.IsKeyDown(platform::vk::Shift)) return FocusCommand::Previous;
    return entry.command;
  }
  // Reached only when no key in the table was pressed, so the Down key together with the pad's A
  // gives Down.
  for (const PadCommand& entry : kPadCommands)
    if (pad.*entry.button == platform::ButtonState::PRESSED) return entry.command;
  return FocusCommand::None;
}
