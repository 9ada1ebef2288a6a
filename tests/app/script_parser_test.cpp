// The script parser's numbers: a seed or frame beyond its type refuses the
// script with the line, never a crash or a silent cut; "set" takes only a
// whole number that fits the value it sets; every other number of a command
// is refused where it would wrap, overflow or be no number for the game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/regression_files.h"
#include "script.h"

namespace {

// A file that cannot be opened yields an empty string here, not an error, so a misplaced
// regression file shows up as a failed expectation in the test that reads it.
std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The limits are 2^32 - 1 for the seed and 2^64 - 1 for a frame, both accepted as they stand. The
// seed 4294967296 is one past its limit and must be refused, not wrapped to 0.
TEST(ScriptParser, NumbersAtTheirTypesLimitsAreTakenAndPastThemRefused) {
  Script script;
  std::string error;
  // The assertion ends the test on a refusal, because the seed and the first command mean
  // something only after a successful parse.
  ASSERT_TRUE(ParseScript("seed 4294967295\n18446744073709551615 quit\n", script, error)) << error;
  EXPECT_EQ(script.seed, 4294967295u);
  EXPECT_EQ(script.commands.at(0).frame, 18446744073709551615u);

  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"script/seed-too-large.txt", "line 1: seed 99999999999999999999 is larger than 4294967295"},
      {"script/seed-above-32-bits.txt", "line 1: seed 4294967296 is larger than 4294967295"},
      {"script/frame-too-large.txt", "line 2: frame 99999999999999999999 is larger than 18446744073709551615"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Script refused;
    EXPECT_FALSE(ParseScript(ReadText(RegressionFile(c.file)), refused, error));
    EXPECT_EQ(error, c.message);
  }
}

// The rows pin each value's range from both sides: health may be negative but gold may not,
// 999999999 is taken while 1000000000 is refused, and waves begin at 1. A lone or doubled minus
// sign is no number.
TEST(ScriptParser, SetTakesAWholeNumberThatFitsItsValue) {
  const struct {
    const char* line;
    bool taken;
  } cases[] = {
      {"1 set health -5", true},       {"1 set health -", false},      {"1 set health --5", false},
      {"1 set gold -5", false},        {"1 set gold 999999999", true}, {"1 set points 1000000000", false},
      {"1 set wave 0", false},         {"1 set wave 1", true},         {"1 set wave -", false},
      {"1 set health 5x", false},      {"1 set armour 5", false},      {"1 set health -999999999", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Script script;
    std::string error;
    EXPECT_EQ(ParseScript(c.line, script, error), c.taken) << error;
    if (!c.taken) {
      // The refusal quotes the script line unchanged, so the expected text is built from the row
      // itself. This works because each script is a single line without a line end.
      EXPECT_EQ(error, std::string("line 1: unknown command or wrong number of arguments: ") + c.line);
    }
  }
}


// A null refusal means the line must parse, so the one field gives both the expected result and
// the text to look for. Where both coordinates are bad, as in the first mouse row, the first one
// is named.
TEST(ScriptParser, CommandNumbersOutsideWhatTheGameTakesAreRefusedWithTheLine) {
  const struct {
    const char* line;
    const char* refusal;  // null: taken
  } cases[] = {
      {"frametime 1e-322", "not a setting or a timed command"},
      {"frametime 0.0005", "not a setting or a timed command"},
      {"frametime 0x10", "not a setting or a timed command"},
      {"frametime nan", "not a setting or a timed command"},
      {"frametime 0.001", nullptr},
      {"frametime 1e1", nullptr},
      {"1 key down 283", "283 is not a virtual-key code from 0 to 255"},
      {"1 key up -1", "-1 is not a virtual-key code from 0 to 255"},
      {"1 key down 255", nullptr},
      {"1 mouse move 2147483647 -2147483648", "2147483647 is not a whole number of pixels"},
      {"1 mouse move 10 -2147483648", "-2147483648 is not a whole number of pixels"},
      {"1 mouse warp 1.5 2", "1.5 is not a whole number of pixels"},
      {"1 mouse motion -100000 100000", nullptr},
      {"1 mouse wheel 2147483647", "2147483647 is not a whole number of notches"},
      {"1 mouse wheel -3", nullptr},
      {"1 mouse down left", nullptr},
      {"1 resize 0 768", "0 is not a window size"},
      {"1 force-state 9", nullptr},
      {"1 force-state -1", "-1 is not a state number"},
      {"1 force-state 4294967296", "4294967296 is not a state number"},
      {"1 place-player nan nan", "nan is not a finite decimal number"},
      {"1 place-player 1e400 0", "1e400 is not a finite decimal number"},
      {"1 place-player -2.5 3e1", nullptr},
      {"1 spawn boss inf 0", "inf is not a finite decimal number"},
      {"1 hazard mud 0 +1", "+1 is not a finite decimal number"},
      {"1 place-enemy -1 0 0", "-1 is not a whole number from 0"},
      {"1 option globalVolume nan", "nan is not a finite decimal number"},
      {"1 option globalVolume 0.5", nullptr},
      {"1 pad axis leftx -inf", "-inf is not a finite decimal number"},
      {"1 seed 4294967296", "4294967296 is not a seed"},
      {"1 seed 4294967295", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Script script;
    std::string error;
    EXPECT_EQ(ParseScript(c.line, script, error), c.refusal == nullptr) << error;
    if (c.refusal) {
      // Searching backwards from position 0 can match only at the very start, so this tests that
      // the message begins with the line number.
      EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
      // Only a part of the message is matched, so the words around it may change without breaking
      // the rows.
      EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
    }
  }
  // The smallest frame time taken above, 0.001 ms, is 0.000001 s and must not become zero when
  // converted to seconds.
  Script script;
  std::string error;
  ASSERT_TRUE(ParseScript("frametime 0.001\n", script, error));
  EXPECT_GT(script.frameSeconds, 0.0);
}

}  // namespace
