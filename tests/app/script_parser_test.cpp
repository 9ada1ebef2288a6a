// The script parser's numbers: a seed or frame beyond its type refuses the
// script with the line, never a crash or a silent cut; "set" takes only a
// whole number that fits the value it sets.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/regression_files.h"
#include "script.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(ScriptParser, NumbersAtTheirTypesLimitsAreTakenAndPastThemRefused) {
  Script script;
  std::string error;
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
      EXPECT_EQ(error, std::string("line 1: unknown command or wrong number of arguments: ") + c.line);
    }
  }
}

}  // namespace
