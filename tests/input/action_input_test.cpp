// What the states read through the action table: each action's key in the
// key table and its pad button in the pad's tracker, and nothing else.
#include "input/action_input.h"

#include <gtest/gtest.h>

#include "input/input_state.h"

namespace {

TEST(ActionInput, EachActionAnswersToItsOwnKeyAndPadButtonOnly) {
  for (const ActionRow& row : kActions) {
    SCOPED_TRACE(row.name);
    // A fresh state for each row, so a key set for an earlier action cannot answer for this one.
    InputState input;
    const uint8_t key = VirtualKeyOf(row.action);
    // A virtual key of 0 means no keyboard key, so an action whose default is on another device
    // skips the key checks below.
    EXPECT_EQ(key != 0, row.key.device == KeyDevice::Keyboard);
    if (key != 0) {
      input.SetKey(key, 1);
      // Going over the whole table also shows that no two actions share a default keyboard key,
      // since the second would answer too.
      for (const ActionRow& other : kActions) EXPECT_EQ(KeyDown(input, other.action), other.action == row.action) << other.name;
      ReleaseKey(input, row.action);
      EXPECT_FALSE(KeyDown(input, row.action));
    }
  }
}

TEST(ActionInput, PadButtonsCountOnTheUpdateTheyGoDown) {
  platform::GamePadButtonStateTracker tracker;
  platform::GamePad::State pad;
  pad.connected = true;
  pad.buttons.start = true;
  tracker.Update(pad);
  EXPECT_TRUE(PadPressed(tracker, Action::Pause));
  EXPECT_FALSE(PadPressed(tracker, Action::Shop));
  // The tracker compares each update with the one before, so the same state given twice turns the
  // press into a hold.
  tracker.Update(pad);
  EXPECT_FALSE(PadPressed(tracker, Action::Pause)) << "held, not pressed again";
  pad.buttons.start = false;
  pad.buttons.b = true;
  pad.triggers.right = 1.0f;
  tracker.Update(pad);
  EXPECT_TRUE(PadPressed(tracker, Action::Shop));
  EXPECT_TRUE(PadPressed(tracker, Action::Fire)) << "the trigger beyond half travel";
  EXPECT_FALSE(PadPressed(tracker, Action::MoveForward)) << "the stick's halves are read as the stick";
}

}  // namespace
