// The [controls] section: what is written reads back, and what a player or
// a damaged file may put there starts the game with sound bindings and names
// each refused line.
#include <gtest/gtest.h>

#include <random>

#include "input/binding_names.h"
#include "input/controls_text.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// No key and no pad button on two actions.
void ExpectNoSharedKeys(const Bindings& bindings) {
  // Every pair is compared in both orders. Actions without a key or button are left out, as any
  // number of them may be unbound at once.
  for (const ActionRow& a : kActions)
    for (const ActionRow& b : kActions) {
      if (a.action == b.action) continue;
      if (bindings.KeyOf(a.action) != kNoKey) {
        EXPECT_NE(bindings.KeyOf(a.action), bindings.KeyOf(b.action));
      }
      if (bindings.PadOf(a.action) != PadButton::None) {
        EXPECT_NE(bindings.PadOf(a.action), bindings.PadOf(b.action));
      }
    }
}

TEST(ControlsText, WhatIsWrittenReadsBackWithTheOtherOptionsAround) {
  Bindings bindings;
  bindings.BindKey(Action::Fire, *KeyFromName("F"));
  bindings.BindKey(Action::Shop, *KeyFromName("B"));
  // The comma and the equals sign are also the separators of a line, so these two keys show that
  // the reader splits in the right place.
  bindings.BindKey(Action::Weapon1, *KeyFromName(","));
  bindings.BindKey(Action::Weapon2, *KeyFromName("="));
  // An unbound action must be written out as "none"; if its line were left out, reading would
  // bring the default back.
  bindings.BindKey(Action::Melee, kNoKey);
  bindings.BindPad(Action::Decoy, PadButton::DPadUp);
  const std::string section = FormatControls(bindings);
  EXPECT_NE(section.find("fire = F, righttrigger\n"), std::string::npos) << section;
  // The first comma is the key and the second the separator, so a reader splitting at the first
  // one would find an empty key.
  EXPECT_NE(section.find("weapon1 = ,, none\n"), std::string::npos) << section;
  EXPECT_NE(section.find("melee = none, rightstick\n"), std::string::npos) << section;
  // The lines for fire and shop outside the section are valid in form, so they would change the
  // bindings if the reader took them in.
  const std::string file = "[options]\nglobalVolume=0.5\nfire=G, a\n" + section + "[later]\nshop = X, x\n";
  const ControlsReading reading = ReadControls(file);
  EXPECT_EQ(reading.bindings, bindings) << "only the [controls] section is read";
  // Lines of other sections must not be reported either: globalVolume is no action, yet it draws
  // no message.
  EXPECT_TRUE(reading.refused.empty()) << Joined(reading.refused);
  EXPECT_EQ(FormatControls(reading.bindings), section);
  EXPECT_EQ(ReadControls("").bindings, Bindings()) << "no section: the defaults";
}

TEST(ControlsText, RefusedLinesKeepTheirDefaultsAndAreNamed) {
  const struct {
    const char* name;
    const char* lines;
    Action action;
    const char* key;  // after reading
    const char* pad;
    // Key and pad button are judged apart, so one line can give two messages or be half accepted:
    // "fire = F, guide" binds F and keeps the right trigger, while "fire =" is refused for both
    // halves.
    const char* refused;  // a part of the first message, or "" for none
    size_t messages;
  } cases[] = {
      {"unknown action", "jump = Space, a", Action::Fire, "Mouse Left", "righttrigger", "unknown action \"jump\"", 1},
      {"unknown key", "fire = Foo, a", Action::Fire, "Mouse Left", "a", "unknown key \"Foo\" for fire; it keeps Mouse Left",
       1},
      {"unknown pad button", "fire = F, guide", Action::Fire, "F", "righttrigger", "unknown pad button \"guide\"", 1},
      {"no pad button", "fire = F", Action::Fire, "F", "righttrigger", "no pad button for fire", 1},
      {"empty value", "fire =", Action::Fire, "Mouse Left", "righttrigger", "unknown key \"\" for fire", 2},
      {"no equals sign", "fire", Action::Fire, "Mouse Left", "righttrigger", "unknown key \"\"", 2},
      {"letter case and spaces", "  FIRE\t=  keypad enter ,  DPUP  ", Action::Fire, "Keypad Enter", "dpup", "", 0},
      {"unbound on purpose", "fire = none, none", Action::Fire, "none", "none", "", 0},
      {"binary bytes", "fire = \x01\xff\x7f, a", Action::Fire, "Mouse Left", "a", "unknown key \"\\x01\\xFF\\x7F\"", 1},
      {"a long name is cut", "fire = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa, a", Action::Fire, "Mouse Left", "a",
       "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\"", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ControlsReading reading = ReadControls(std::string("[controls]\n") + c.lines + "\n");
    EXPECT_EQ(KeyName(reading.bindings.KeyOf(c.action)), c.key);
    EXPECT_EQ(PadButtonName(reading.bindings.PadOf(c.action)), c.pad);
    // This must stop the test on a mismatch, because the first message is read below and an empty
    // list has none.
    ASSERT_EQ(reading.refused.size(), c.messages) << Joined(reading.refused);
    if (c.messages == 0) continue;
    EXPECT_NE(reading.refused[0].find(c.refused), std::string::npos) << reading.refused[0];
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the message begins with the prefix.
    EXPECT_EQ(reading.refused[0].rfind("line 2: ", 0), 0u) << "lines are counted from the file's start";
  }
}

TEST(ControlsText, TwoActionsOnOneKeyLeaveTheLaterLineWithout) {
  // Keys given by lines come before defaults. Fire takes F and a, so the shop's line gets neither,
  // and having a line of its own the shop does not fall back to E and b. That leaves E and b free
  // for moveForward, W and y for decoy, and Q for reload, although each was a default of some
  // action.
  const ControlsReading reading = ReadControls(
      "[controls]\n"
      "fire = F, a\n"
      "shop = F, a\n"          // both taken by the line above
      "moveForward = E, b\n"   // E and b are the shop's defaults, but the shop's line gave it none
      "decoy = W, y\n"         // W was moveForward's default; moveForward's own line already moved on
      "reload = Q, x\n");      // Q is the decoy's default, which the decoy's line replaced
  const Bindings& b = reading.bindings;
  EXPECT_EQ(KeyName(b.KeyOf(Action::Fire)), "F");
  EXPECT_EQ(KeyName(b.KeyOf(Action::Shop)), "none");
  EXPECT_EQ(PadButtonName(b.PadOf(Action::Shop)), "none");
  EXPECT_EQ(KeyName(b.KeyOf(Action::MoveForward)), "E");
  EXPECT_EQ(KeyName(b.KeyOf(Action::Decoy)), "W");
  EXPECT_EQ(KeyName(b.KeyOf(Action::Reload)), "Q");
  ExpectNoSharedKeys(b);
  const std::string refused = Joined(reading.refused);
  EXPECT_NE(refused.find("line 3: \"F\" is already fire's key; shop has none"), std::string::npos) << refused;
  EXPECT_NE(refused.find("line 3: \"a\" is already fire's pad button; shop has none"), std::string::npos) << refused;
  // The shop's line accounts for both messages, one for the key and one for the pad button; the
  // three lines after it are accepted without a word.
  EXPECT_EQ(reading.refused.size(), 2u) << refused;

  // A line taking the default of an action without a line of its own.
  const ControlsReading taken = ReadControls("[controls]\nfire = W, leftstick-up\n");
  // Reading does not swap as BindKey does: moveForward loses W and its stick direction to fire and
  // gets nothing in return.
  EXPECT_EQ(KeyName(taken.bindings.KeyOf(Action::MoveForward)), "none");
  EXPECT_EQ(PadButtonName(taken.bindings.PadOf(Action::MoveForward)), "none");
  // The message carries the number of the line that took the key, as moveForward has no line to
  // point at.
  EXPECT_NE(Joined(taken.refused).find("line 2: moveForward's default key W went to another action"),
            std::string::npos)
      << Joined(taken.refused);
  ExpectNoSharedKeys(taken.bindings);
}

TEST(ControlsText, AMegabyteOfGarbageGivesTheDefaultsAndAShortReport) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string garbage = "[controls]\n";
  while (garbage.size() < (1u << 20)) {
    const auto byte = static_cast<char>(random() % 256);
    garbage += byte == '[' ? '\n' : byte;  // a stray header would end the section early
  }
  // The leading newline closes the last garbage line; without it the good line would be joined to
  // that one and refused.
  garbage += "\nfire = F, a\n";
  const ControlsReading reading = ReadControls(garbage);
  EXPECT_EQ(KeyName(reading.bindings.KeyOf(Action::Fire)), "F") << "a good line after the garbage still counts";
  // The report stops at the limit and adds one closing line beginning with "and ", hence the one
  // extra entry. A size mismatch must end the test before back() is called.
  ASSERT_EQ(reading.refused.size(), kMaxRefusedLines + 1);
  EXPECT_EQ(reading.refused.back().rfind("and ", 0), 0u) << reading.refused.back();
  for (const std::string& line : reading.refused) {
    // Garbage lines can be long, so this holds only because quoted text is cut before it goes into
    // a message.
    EXPECT_LT(line.size(), 200u);
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above the
    // upper bound.
    for (const char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "only printable text reaches the terminal";
  }
  ExpectNoSharedKeys(reading.bindings);
}

}  // namespace
