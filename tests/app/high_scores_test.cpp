/*
 * Checks the high-score table against real files in a scratch folder, and the text made from it
 * for the game-over page. A table is a vector that is loaded from the file, given a new score and
 * written back, in that order, because the save rewrites the whole file from the vector. The file
 * holds one line per entry, name, tab and score; ranks are not stored, so loading numbers them
 * from 1. Saving writes a temporary and renames it over the old file, and two tests block one of
 * these steps each and look at what is left.
 */
#include "app/high_scores.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The process id and the test's name make the folder unique, so tests that run at the same time in
// separate processes do not touch each other's files.
class HighScores : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("gearwrack-scores-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by a run that was cut short may still be here; its
    // files would upset the tests that list the folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = (folder / kHighScoresFile).string();
  }
  void TearDown() override { fs::remove_all(folder); }

  // The unnamed stream closes at the end of the statement, so the text is on disk before the test
  // goes on to load it.
  void WriteFile(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
  std::string ReadFile() const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The game-over sequence: load, insert this game's score, save.
  void EndGame(std::vector<HighScoreEntry>& table, int32_t score, const std::string& name) const {
    LoadHighScores(table, file);
    InsertHighScore(table, score, name);
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // to its own checks.
    ASSERT_TRUE(SaveHighScores(table, file, error));
  }
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path folder;
  std::string file;
  // Mutable because the const EndGame hands it to SaveHighScores to be filled in.
  mutable std::string error;  // of the last save that failed
};

// Every entry ends in a blank, the last one too, so the expected strings do as well.
std::string Describe(const std::vector<HighScoreEntry>& table) {
  std::string text;
  for (const HighScoreEntry& e : table) text += std::to_string(e.rank) + ":" + e.name + "=" + std::to_string(e.score) + " ";
  return text;
}

TEST_F(HighScores, GameOverInsertsByScoreAndRewritesTheFile) {
  const char* twoEntries = "alpha\t500\nbeta\t200\n";
  struct Case {
    const char* existing;  // nullptr: no file
    int32_t score;
    const char* fileAfter;
    const char* table;
  };
  // On a tie the new score goes above the old one: 200 lands over beta's 200, and 500 takes rank 1
  // from alpha.
  const Case cases[] = {
      {twoEntries, 300, "alpha\t500\ngamma\t300\nbeta\t200\n", "1:alpha=500 2:gamma=300 3:beta=200 "},
      {twoEntries, 200, "alpha\t500\ngamma\t200\nbeta\t200\n", "1:alpha=500 2:gamma=200 3:beta=200 "},
      {twoEntries, 100, "alpha\t500\nbeta\t200\ngamma\t100\n", "1:alpha=500 2:beta=200 3:gamma=100 "},
      {twoEntries, 500, "gamma\t500\nalpha\t500\nbeta\t200\n", "1:gamma=500 2:alpha=500 3:beta=200 "},
      {twoEntries, 900, "gamma\t900\nalpha\t500\nbeta\t200\n", "1:gamma=900 2:alpha=500 3:beta=200 "},
      {"", 300, "gamma\t300\n", "1:gamma=300 "},
      {nullptr, 300, "gamma\t300\n", "1:gamma=300 "},
  };
  for (const Case& c : cases) {
    // Without this the file of the previous case would still be there for the nullptr case.
    fs::remove(file);
    if (c.existing) WriteFile(c.existing);
    std::vector<HighScoreEntry> table;
    EndGame(table, c.score, "gamma");
    EXPECT_EQ(ReadFile(), c.fileAfter) << "score " << c.score;
    EXPECT_EQ(Describe(table), c.table) << "score " << c.score;
  }
}

// Both games use the same vector, so loading has to replace its contents. The second load gives
// 500, 300 and 200 again and the new 100 becomes rank 4; a load that appended would leave seven
// entries.
TEST_F(HighScores, TwoGamesInOneRunDoNotDuplicateTheTable) {
  WriteFile("alpha\t500\nbeta\t200\n");
  std::vector<HighScoreEntry> table;
  EndGame(table, 300, "gamma");
  EndGame(table, 100, "gamma");
  EXPECT_EQ(ReadFile(), "alpha\t500\ngamma\t300\nbeta\t200\ngamma\t100\n");
  EXPECT_EQ(Describe(table), "1:alpha=500 2:gamma=300 3:beta=200 4:gamma=100 ");
}

TEST_F(HighScores, DamagedLinesAreSkippedAndSoundOnesSurviveTheNextSave) {
  struct Case {
    const char* what;
    std::string text;
    const char* table;
  };
  // One byte over the longest name that is accepted.
  const std::string longName(kMaxHighScoreNameBytes + 1, 'x');
  // The text is a std::string because the last case starts with a zero byte: the s suffix keeps
  // it, where a plain C string would end there. That case's first line has a tab but no score, and
  // is dropped like the two empty ones after it.
  const Case cases[] = {
      {"not a number", "alpha\t500\nbroken\tabc\nbeta\t200\n", "1:alpha=500 2:beta=200 "},
      {"no tab", "junk line\nalpha\t500\n", "1:alpha=500 "},
      {"score beyond int32", "alpha\t99999999999\nbeta\t200\n", "1:beta=200 "},
      {"sign, blanks, CR", "alpha\t +500\r\nbeta\t-3\n", "1:alpha=500 2:beta=-3 "},
      {"name too long", longName + "\t900\nbeta\t200\n", "1:beta=200 "},
      {"long tail after the score", "alpha\t500" + std::string(100000, ' ') + "\nbeta\t200", "1:alpha=500 2:beta=200 "},
      {"binary bytes", "\0\xff\t\n\n\nalpha\t7\n"s, "1:alpha=7 "},
  };
  for (const Case& c : cases) {
    WriteFile(c.text);
    std::vector<HighScoreEntry> table;
    LoadHighScores(table, file);
    EXPECT_EQ(Describe(table), c.table) << c.what;
    ASSERT_TRUE(SaveHighScores(table, file, error));
    LoadHighScores(table, file);
    EXPECT_EQ(Describe(table), c.table) << c.what << ", after saving";
  }
}

TEST_F(HighScores, LoadStopsAtTheEntryLimit) {
  std::string text;
  // The <= writes one line more than the limit, so the last line has to be left out.
  for (std::size_t i = 0; i <= kMaxHighScoreEntries; ++i) text += "n\t1\n";
  WriteFile(text);
  std::vector<HighScoreEntry> table;
  LoadHighScores(table, file);
  ASSERT_EQ(table.size(), kMaxHighScoreEntries);
  EXPECT_EQ(table.back().rank, static_cast<int32_t>(kMaxHighScoreEntries));
}

// A folder in the file's place cannot be read as a file, even by root. The stale entry shows that
// the table is emptied even when nothing can be loaded.
TEST_F(HighScores, UnreadablePathGivesAnEmptyTable) {
  fs::create_directory(file);
  std::vector<HighScoreEntry> table{{1, 5, "stale"}};
  LoadHighScores(table, file);
  EXPECT_TRUE(table.empty());
}

// Tab and line feed are the file's own separators, so left in a name they would split the entry.
// Each one, and the carriage return, comes back as a single blank.
TEST_F(HighScores, NameWithTabsAndLineBreaksStaysOneEntry) {
  std::vector<HighScoreEntry> table;
  InsertHighScore(table, 40, "a\tb\nc\rd");
  ASSERT_TRUE(SaveHighScores(table, file, error));
  LoadHighScores(table, file);
  EXPECT_EQ(Describe(table), "1:a b c d=40 ");
}

TEST_F(HighScores, SaveLeavesNoTemporaryBehind) {
  std::vector<HighScoreEntry> table;
  EndGame(table, 300, "gamma");
  EndGame(table, 200, "delta");
  EXPECT_EQ(FolderNames(), std::vector<std::string>{kHighScoresFile});
}

TEST_F(HighScores, FailedSaveKeepsTheOldFile) {
  WriteFile("alpha\t500\n");
  fs::create_directory(HighScoresTemporaryPath(file));  // the temporary cannot be created
  std::vector<HighScoreEntry> table{{1, 900, "gamma"}};
  EXPECT_FALSE(SaveHighScores(table, file, error));
  // Searching backwards from position 0 can match only at the start; the reason after the colon
  // depends on the system and is not compared.
  EXPECT_EQ(error.rfind("cannot write " + file + ": ", 0), 0u) << error;
  EXPECT_EQ(ReadFile(), "alpha\t500\n");
}

TEST_F(HighScores, FailedRenameRemovesTheTemporary) {
  // A file cannot be renamed over a folder, so here the temporary gets written and only the last
  // step fails. The one name left in the listing is that folder, as FolderNames does not look
  // inside it.
  fs::create_directories(fs::path(file) / "occupied");  // the table's name is taken by a folder
  std::vector<HighScoreEntry> table{{1, 900, "gamma"}};
  EXPECT_FALSE(SaveHighScores(table, file, error));
  EXPECT_EQ(FolderNames(), std::vector<std::string>{kHighScoresFile});
}

// The game-over page's table: ten lines at most, each rank, ".", seven
// blanks, score, six blanks, name and a line feed.
TEST(HighScoreTable, ShowsTheFirstTenEntriesWithTheirSpacing) {
  EXPECT_EQ(HighScoreTableText({}), "");
  std::vector<HighScoreEntry> table;
  // Scores run from 1200 down to 100, so the tenth and last line shown has 300.
  for (int i = 1; i <= 12; ++i) table.push_back({i, 1300 - 100 * i, "p" + std::to_string(i)});
  const std::string text = HighScoreTableText(table);
  // Two lines of 22 characters: 2 for the rank and point, 7 blanks, 4 digits, 6 blanks, 2 for the
  // name and the line feed.
  EXPECT_EQ(text.substr(0, 44), "1.       1200      p1\n2.       1100      p2\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
  EXPECT_TRUE(text.ends_with("10.       300      p10\n"));
}

}  // namespace
