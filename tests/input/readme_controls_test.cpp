// The README's Controls table is the game's action table: every row, in
// order, with its name in settings.ini, its default key and pad button.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "input/binding_names.h"
#include "input/bindings.h"

namespace {

// The cells of a Markdown table row, trimmed and without backquotes.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream parts(line.substr(1));
  for (std::string cell; std::getline(parts, cell, '|');) {
    std::string kept;
    for (const char c : cell)
      if (c != '`') kept += c;
    const size_t first = kept.find_first_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : kept.substr(first, kept.find_last_not_of(' ') - first + 1));
  }
  return cells;
}

// The rows of the first table under the "## Controls" heading, header and
// rule left out.
std::vector<std::vector<std::string>> ControlsTable(std::istream& readme) {
  std::vector<std::vector<std::string>> rows;
  bool inSection = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Controls";
    if (!inSection) continue;
    if (line.rfind("|", 0) == 0)
      rows.push_back(Cells(line));
    else if (!rows.empty())
      break;
  }
  if (rows.size() >= 2) rows.erase(rows.begin(), rows.begin() + 2);
  return rows;
}

TEST(ReadmeControls, TheTableIsTheGamesActionTable) {
  std::ifstream readme(GEARWRACK_README);
  ASSERT_TRUE(readme) << GEARWRACK_README;
  const std::vector<std::vector<std::string>> rows = ControlsTable(readme);
  ASSERT_EQ(rows.size(), kActions.size()) << "one README row per action";
  for (size_t i = 0; i < rows.size(); ++i) {
    const ActionRow& action = kActions[i];
    const std::vector<std::string> expected = {action.label, action.name, KeyName(action.key),
                                               PadButtonLabel(action.pad)};
    EXPECT_EQ(rows[i], expected) << "README row " << i + 1;
  }
}

}  // namespace
