// The action table, the swap rule and the names of keys and pad buttons.
#include <gtest/gtest.h>

#include "input/binding_names.h"
#include "input/bindings.h"
#include "platform/key_names.h"
#include "platform/virtual_keys.h"

namespace {

// The defaults are the keys the game read before keys could be rebound:
// each default scancode gives the virtual key the game's key table used.
TEST(Bindings, DefaultKeysAreTheVirtualKeysTheGameReads) {
  // Only actions with a keyboard default belong here; Fire, which starts on the left mouse button,
  // would fail the device check.
  const struct {
    Action action;
    // Letters and digits have their uppercase ASCII code as virtual key, so a character literal
    // serves for them.
    uint8_t virtualKey;
  } keyboard[] = {
      {Action::MoveForward, 'W'}, {Action::MoveLeft, 'A'},      {Action::MoveBack, 'S'},
      {Action::MoveRight, 'D'},   {Action::Reload, 'R'},        {Action::Weapon1, '1'},
      {Action::Weapon2, '2'}, {Action::Weapon3, '3'}, {Action::Decoy, 'Q'},
      {Action::Shop, 'E'},        {Action::Pause, platform::vk::Escape},    {Action::FpsReadout, 'L'},
  };
  const Bindings bindings;
  for (const auto& entry : keyboard) {
    const BoundKey key = bindings.KeyOf(entry.action);
    EXPECT_EQ(key.device, KeyDevice::Keyboard) << RowOf(entry.action).name;
    EXPECT_EQ(platform::VirtualKeyFromScancode(key.code), entry.virtualKey) << RowOf(entry.action).name;
  }
  for (const ActionRow& row : kActions) {
    // The addresses are compared, so RowOf must hand out the table's own row and not a copy, and
    // an action listed twice would fail at its second row.
    EXPECT_EQ(&RowOf(row.action), &row);
    EXPECT_EQ(ActionFromName(row.name), row.action);
    // KeyName answers "none" both for no key and for a scancode it has no usable name for, so this
    // catches either kind of default.
    EXPECT_NE(KeyName(row.key), "none") << row.name << ": every action has a default key the game can read";
  }
  EXPECT_EQ(ActionFromName("FIRE"), Action::Fire) << "names in any letter case";
  EXPECT_EQ(ActionFromName("jump"), std::nullopt);
}

TEST(Bindings, AKeyAnotherActionHoldsIsSwappedOntoIt) {
  Bindings bindings;
  // The shop's and reload's keys are copied before anything is bound, because the swaps below
  // change what KeyOf returns.
  const BoundKey f = *KeyFromName("F"), e = bindings.KeyOf(Action::Shop), r = bindings.KeyOf(Action::Reload);
  EXPECT_EQ(bindings.BindKey(Action::Fire, f), std::nullopt) << "a free key swaps nothing";
  EXPECT_EQ(bindings.KeyOf(Action::Fire), f);
  // BindKey returns the action that had to give up its key. Shop holds E and Reload holds R; after
  // the call Shop holds R, Reload holds E, and the answer is Reload.
  EXPECT_EQ(bindings.BindKey(Action::Shop, r), Action::Reload);
  EXPECT_EQ(bindings.KeyOf(Action::Shop), r);
  EXPECT_EQ(bindings.KeyOf(Action::Reload), e) << "reload takes the shop's old key";
  EXPECT_EQ(bindings.BindKey(Action::Shop, r), std::nullopt) << "an action's own key swaps with nobody";
  EXPECT_EQ(bindings.BindKey(Action::Shop, kNoKey), std::nullopt);
  // Shop was left without a key just above. If "no key" counted as a key, this call would find
  // Shop holding it and report a swap.
  EXPECT_EQ(bindings.BindKey(Action::Reload, kNoKey), std::nullopt) << "no key is never held";
  EXPECT_EQ(bindings.ActionOfKey(kNoKey), std::nullopt);

  // Pad buttons swap by the same rule but apart from the keys: Fire gives its right trigger to
  // Shop for B, whatever keys the two hold by now.
  EXPECT_EQ(bindings.BindPad(Action::Fire, PadButton::B), Action::Shop);
  EXPECT_EQ(bindings.PadOf(Action::Shop), PadButton::RightTrigger);
  EXPECT_EQ(bindings.PadOf(Action::Fire), PadButton::B);
  // Shows that the set really differs from the defaults, so the reset that follows has something
  // to undo.
  EXPECT_NE(bindings, Bindings());
  bindings = Bindings();
  EXPECT_EQ(bindings.KeyOf(Action::Fire), RowOf(Action::Fire).key) << "a fresh set is the defaults";
}

TEST(BindingNames, EveryReadableKeyAndPadButtonReadsBackByItsName) {
  int readable = 0;
  for (int scancode = 1; scancode < 512; ++scancode) {
    const BoundKey key{KeyDevice::Keyboard, scancode};
    const std::string name = KeyName(key);
    if (name == "none") continue;
    ++readable;
    // Reading back by name works only if no two scancodes share one, which is why a second key of
    // the same name must answer "none".
    EXPECT_EQ(KeyFromName(name), key) << name;
    EXPECT_NE(platform::VirtualKeyFromScancode(scancode), 0) << name << " must be a key the game's table can read";
  }
  // Unnamed scancodes are skipped above, so without this count the loop would pass even if no key
  // had a name.
  EXPECT_GT(readable, 100) << "letters, digits, the keypad, the F keys, arrows and modifiers";
  constexpr int kSecondReturn = 158;  // named "Return" too: it cannot be kept by that name
  EXPECT_EQ(KeyName({KeyDevice::Keyboard, kSecondReturn}), "none");
  // "none" has to read as a real value, the absence of a key, and not as a failed lookup, since
  // the result is dereferenced unchecked.
  for (const char* name : {"Mouse Left", "Mouse Right", "Mouse Middle", "Mouse X1", "Mouse X2", "Wheel Up",
                           "Wheel Down", "none"})
    EXPECT_EQ(KeyName(*KeyFromName(name)), name);
  // The loop counts on the enumerators running from 0 without gaps; a button placed after
  // LeftStickRight would go unchecked.
  for (int button = 0; button <= static_cast<int>(PadButton::LeftStickRight); ++button) {
    const auto pad = static_cast<PadButton>(button);
    EXPECT_EQ(PadButtonFromName(PadButtonName(pad)), pad) << PadButtonName(pad);
  }
}

TEST(BindingNames, NamesAreReadTolerantlyAndUnknownOnesRefused) {
  const struct {
    const char* name;
    std::optional<std::string> reads;  // the kept name, or nothing
  } cases[] = {
      {"keypad enter", "Keypad Enter"}, {"w", "W"}, {"mouse left", "Mouse Left"}, {",", ","},
      {"", std::nullopt},    {"Foo", std::nullopt}, {"Mouse", std::nullopt}, {"W\n", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<BoundKey> key = KeyFromName(c.name);
    // The key is turned back into its name, so "keypad enter" must come out as "Keypad Enter"; a
    // refused name stays empty on both sides.
    EXPECT_EQ(key ? std::optional<std::string>(KeyName(*key)) : std::nullopt, c.reads) << '"' << c.name << '"';
  }
  // The explicit length keeps all three characters. A plain literal would end at the zero byte and
  // read as the valid key "W".
  EXPECT_EQ(KeyFromName(std::string("W\0X", 3)), std::nullopt) << "an embedded zero byte is no key name";
  EXPECT_EQ(PadButtonFromName("RightTrigger"), PadButton::RightTrigger);
  EXPECT_EQ(PadButtonFromName("guide"), std::nullopt);
  // The label is text for display, while the name is what the settings file keeps, here
  // "leftstick-up".
  EXPECT_EQ(PadButtonLabel(PadButton::LeftStickUp), "Left stick up");
  EXPECT_EQ(KeyLabel(*KeyFromName("W")), "W") << "without a layout, the kept name";
}

}  // namespace
