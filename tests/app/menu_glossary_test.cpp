// The glossary's descriptions: how many lines each has, the lines that are
// fixed, and the space that ends every line but the last.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/glossary_texts.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(MenuGlossary, DescriptionsHaveTheirLinesAndFixedWording) {
  const struct {
    GlossaryEntry entry;
    size_t lines;
    const char* first;
    const char* last;  // null where only the first line is fixed
  } entries[] = {
      {GlossaryEntry::MeleeRobots, 9, "I don't know who designed these ", nullptr},
      {GlossaryEntry::BombRobots, 9, "Almost as ugly and twice as ", "You get what I mean?"},
      {GlossaryEntry::SpiderBoss, 14, "Y'know I actually thought ", "and the drinks are on me."},
      {GlossaryEntry::FlyingDrones, 12, "Snipers are a pain in the butt. ", "You feeling lucky, kid?"},
  };
  for (const auto& e : entries) {
    const std::vector<std::string> lines = Lines(GlossaryDescription(e.entry));
    ASSERT_EQ(lines.size(), e.lines) << e.first;
    EXPECT_EQ(lines.front(), e.first);
    if (e.last) {
      EXPECT_EQ(lines.back(), e.last);
    }
    for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].back(), ' ') << lines[i];
    EXPECT_NE(lines.back().back(), ' ') << lines.back();
  }
}

}  // namespace
