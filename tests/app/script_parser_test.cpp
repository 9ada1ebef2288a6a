// The script parser's numbers: a seed or frame beyond its type refuses the
// script with the line, never a crash or a silent cut.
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

}  // namespace
