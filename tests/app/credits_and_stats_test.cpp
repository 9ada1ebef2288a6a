/*
 * Checks the credits text and the statistics file against real files in a scratch folder made anew
 * for each test. Credits cases write an input file and compare the string built from it;
 * statistics cases write one fixed record and compare the bytes, the file name or the reported
 * error. Failures are provoked by putting directories where a file should go.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/credits_text.h"
#include "app/player_statistics.h"
#include "app/save_file.h"

namespace {

namespace fs = std::filesystem;

class TextFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run in parallel out of each other's folder.
    folder = fs::temp_directory_path() /
             ("gearwrack-texts-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Path(const std::string& name) const { return (folder / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder;
  std::string error;  // of the last write that failed
};

TEST_F(TextFiles, CreditsLinesJoinTheirPartsWithSevenSpaces) {
  struct Case {
    const char* file;
    const char* text;
  };
  // A left part runs up to the next tab, line feeds included, so `Title` and `Design` form one
  // left part; text with no tab after it is dropped.
  const Case cases[] = {
      {"Design\tAnn\nCode\tBob\n", "Design       Ann\nCode       Bob\n"},
      {"Design\tAnn", "Design       Ann\n"},                       // last line without a line feed
      {"\t\nMusic\t\n", "       \nMusic       \n"},                  // spacer and empty right part
      {"Title\nDesign\tAnn\n", "Title\nDesign       Ann\n"},        // a line without a tab runs on
      {"Design\tAnn\nleft over", "Design       Ann\n"},              // trailing text without a tab
      {"", ""},
  };
  for (const Case& c : cases) {
    // The unnamed stream closes at the end of the statement, so the text is in the file before it
    // is read; opening it also cuts off the previous case.
    std::ofstream(Path(kCreditsFile), std::ios::binary) << c.file;
    EXPECT_EQ(BuildCreditsText(Path(kCreditsFile)), c.text) << c.file;
  }
  EXPECT_EQ(BuildCreditsText(Path("missing.txt")), "");
  EXPECT_EQ(BuildCreditsText(folder.string()), "");  // opens, but every read fails
}

// The kinds come as 0, 2, 7, 1, so the text must follow the list and not the kind number: pistol,
// machine gun, submachine gun.
PlayerStatistics Fixture() {
  return {.timeSurvived = 0, .totalGoldEarned = 1250, .gold = 75, .points = 4300, .upgradesPurchased = 3,
          .enemiesKilled = 41, .bodyShotHits = 120, .bodyShotKills = 20, .headshotHits = 35, .headshotKills = 15,
          .meleeHits = 9, .meleeKills = 6,
          // an unknown kind (7) gets no block
          .weapons = {{0, 12.5f, 10}, {2, 100.123456f, 25}, {7, 1.0f, 1}, {1, 1.0f / 3.0f, 6}}};
}

// Fractions carry six significant digits: 100.123456 becomes 100.123 and 1/3 becomes 0.333333,
// while 12.5 gets no trailing zeros. Tabs and blank lines count, as the comparison is exact.
constexpr const char* kFixtureText =
    "Player Stats(gamma):\n"
    "Time Survived:\t0\n"
    "Total Gold Earned:\t1250\t\tGold at Dealth:\t75\n"
    "Total Points:\t4300\n"
    "Upgrades Purchased:\t3\n"
    "Enemies Killed:\t41\n"
    "Non-Headsot Hits:\t120\t\tNon-Headsot Kills:\t20\n"
    "Headsot Hits:\t35\t\tHeadsot Kills:\t15\n"
    "Melee Hits:\t9\t\tMelee Kills:\t6\n"
    "\n"
    "Gun Stats:\n"
    "Pistol Stats:\n"
    "\n"
    "Time with Pistol:\t12.5\t\tEnemies killed with Pistol:\t10\n"
    "Machine Gun Stats:\n"
    "\n"
    "Time with Machine Gun:\t100.123\t\tEnemies killed with Machine Gun:\t25\n"
    "Submachine Gun Stats:\n"
    "\n"
    "Time with Submachine Gun:\t0.333333\t\tEnemies killed with Submachine Gun:\t6\n";

TEST_F(TextFiles, StatisticsFileReplacesTheOldOneWithTheFullLayout) {
  const std::string path = Path("PlayerStats(gamma).txt");
  std::ofstream(path) << std::string(5000, 'o');  // a longer old file must not show through
  ASSERT_TRUE(WritePlayerStatistics(Fixture(), "gamma", folder.string(), error));
  EXPECT_EQ(Read(path), kFixtureText);
}

TEST_F(TextFiles, StatisticsFileNameStaysInsideTheFolder) {
  // Folders that would let the raw name climb out of inner/ into folder/.
  const fs::path inner = folder / "inner";
  // Used raw, the name would pass through `PlayerStats(..` and `x`, climb three levels and end as
  // `y).txt` in `folder`; without these folders that path would not resolve and the write would
  // fail anyway.
  fs::create_directories(inner / "PlayerStats(.." / "x");
  const std::string hostile = "../x/../../../y";
  ASSERT_TRUE(WritePlayerStatistics(Fixture(), hostile, inner.string(), error));
  const std::string safe = "PlayerStats(.._x_.._.._.._y).txt";
  EXPECT_EQ(StatisticsFileName(hostile), safe);
  // The first 30 characters are the whole heading: the text keeps the name as given, only the file
  // name is changed.
  EXPECT_EQ(Read((inner / safe).string()).substr(0, 30), "Player Stats(../x/../../../y):");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(inner), fs::directory_iterator()), 2);
  // The length 3 is needed because a string built from the literal alone would end at the zero
  // byte.
  EXPECT_EQ(StatisticsFileName(std::string("a\0b", 3)), "PlayerStats(a_b).txt");
}

TEST_F(TextFiles, StatisticsWriteFailureIsReported) {
  // A directory with something in it cannot be replaced by a file, neither by opening it for
  // writing nor by renaming over it.
  fs::create_directories(folder / "PlayerStats(gamma).txt" / "occupied");
  EXPECT_FALSE(WritePlayerStatistics(Fixture(), "gamma", folder.string(), error));
  // `rfind` from position 0 matches only at the start; the reason after the colon is left open.
  EXPECT_EQ(error.rfind("cannot write " + Path("PlayerStats(gamma).txt") + ": ", 0), 0u) << error;
}

TEST_F(TextFiles, FailedStatisticsSaveKeepsTheOldFileAndLeavesNoTemporary) {
  const std::string path = Path("PlayerStats(gamma).txt");
  std::ofstream(path) << "the last game's statistics\n";
  fs::create_directory(SaveTemporaryPath(path));  // the temporary cannot be written
  EXPECT_FALSE(WritePlayerStatistics(Fixture(), "gamma", folder.string(), error));
  EXPECT_EQ(Read(path), "the last game's statistics\n");
  fs::remove(SaveTemporaryPath(path));
  ASSERT_TRUE(WritePlayerStatistics(Fixture(), "gamma", folder.string(), error));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(TextFiles, StartRemovesOnlyTheGamesOwnStaleTemporaries) {
  const std::string gone = "2147483646";  // past any process id the system hands out
  const std::string alive = std::to_string(getpid());
  const std::vector<std::string> removed = {"HighScores.txt." + gone + ".tmp",
                                            "PlayerStats(gamma).txt." + gone + ".tmp",
                                            "PlayerStats(a b (c)).txt." + gone + ".tmp"};
  // Each name misses one condition: no temporary suffix, a living process, a foreign base name,
  // text after `.tmp`, or no process id.
  const std::vector<std::string> kept = {"HighScores.txt", "PlayerStats(gamma).txt",
                                         "HighScores.txt." + alive + ".tmp",  // a save in progress
                                         "Notes.txt." + gone + ".tmp", "HighScores.txt." + gone + ".tmp.bak",
                                         "HighScores.txt.tmp"};
  for (const auto* names : {&removed, &kept})
    for (const std::string& name : *names) std::ofstream(Path(name)) << "x";
  RemoveStaleSaveTemporaries(folder.string());
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
  // Directory order is unspecified, so both lists are sorted before they are compared.
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

}  // namespace
