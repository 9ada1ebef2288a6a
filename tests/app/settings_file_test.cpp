// The settings file: exact round trips, hostile contents that must leave
// defaults (never a crash), and saves that replace the whole file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <vector>

#include "app/save_file.h"
#include "app/settings_file.h"

namespace {

namespace fs = std::filesystem;

// Values are compared exactly, without a tolerance, since a saved setting must come back as the
// same float. The sliders are walked through their option table, so a row added there is checked
// without a change here.
void ExpectSameSettings(const Settings& a, const Settings& b, const std::string& where) {
  for (const SliderOption& row : kSliderOptions) EXPECT_EQ(a[row.id], b[row.id]) << row.key << " " << where;
  EXPECT_EQ(a.padControl, b.padControl) << where;
  // A failed assertion leaves only this helper, not the test that called it. It keeps the lines
  // below from reading a render scale that just one side has.
  ASSERT_EQ(a.renderScale.has_value(), b.renderScale.has_value()) << where;
  if (!a.renderScale) return;
  EXPECT_EQ(a.renderScale->automatic, b.renderScale->automatic) << where;
  // The fixed scale counts even when the choice is automatic, so a test that expects "auto" must
  // also name the fixed value that comes with it, 1.0 in the cases below.
  EXPECT_EQ(a.renderScale->fixed, b.renderScale->fixed) << where;
}

Settings WithRenderScale(bool automatic, float fixed) {
  Settings settings;
  settings.renderScale = RenderScaleChoice{automatic, fixed};
  return settings;
}

std::string ReadAll(const fs::path& path) {
  std::stringstream text;
  // The temporary stream lives until the end of this statement, long enough for its buffer to be
  // copied. Binary mode keeps the bytes as they are on disk.
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// The process id in the folder's name keeps test programs running side by side apart. Tests within
// one process reuse the same path, so removing it after each test matters: some of them count the
// folder's entries and need it to start empty.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("settings-test-" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST(SettingsText, EveryValueReadsBackExactly) {
  // Thirds and tenths have no exact binary form, and the last slider holds the largest float below
  // 1, so text written with too few digits would read back as a different value.
  const Settings odd{{1.0f / 3.0f, 0.0f, 1.0f, 0.1f, 0.123456789f, std::nextafter(1.0f, 0.0f)}, false};
  for (const Settings& settings : {Settings{}, odd, WithRenderScale(true, 1.0f), WithRenderScale(false, 0.33f)})
    ExpectSameSettings(ParseSettings(FormatSettings(settings)), settings, FormatSettings(settings));
  // A -0 read from an edited file is kept as 0 and written so.
  const Settings minusZero = ParseSettings("effectsVolume=-0\n");
  // Floating-point comparison treats -0 and 0 as equal, so this line cannot tell them apart; the
  // search in the written text does. The leading line break in the search ties the match to the
  // start of a line.
  EXPECT_EQ(minusZero[OptionId::EffectsVolume], 0.0f);
  EXPECT_NE(FormatSettings(minusZero).find("\neffectsVolume=0\n"), std::string::npos) << FormatSettings(minusZero);
}

// Each text changes the defaults only where a line is sound.
TEST(SettingsText, HostileTextsKeepTheDefaultsWhereALineIsUnsound) {
  Settings halfBrightness;
  halfBrightness[OptionId::Brightness] = 0.5f;
  Settings padOff;
  padOff.padControl = false;
  // The length is given because the text holds zero bytes, at which a plain conversion would stop.
  // The 29 bytes are the 28 spelled out plus the literal's closing zero. The literal is split
  // after the first byte because the E would otherwise be read as another hex digit.
  const std::string binary("\x7f" "ELF\x02\x01\x01\0\0\0brightness=\xff\xfe\0\n\x01=\x02", 29);
  // An empty expected value means plain defaults. The text is a string object so that the zero
  // bytes of the binary case survive.
  const struct {
    const char* name;
    std::string text;
    Settings expected;
  } cases[] = {
      {"empty", "", {}},
      {"binary", binary, {}},
      {"huge values", "globalVolume=1e39\nmusicVolume=5\nsensitivity=-1\nbrightness=99999999999999999999\n", {}},
      {"not numbers", "globalVolume=NaN\neffectsVolume=nan\nmusicVolume=inf\nfieldOfView=-inf\nbrightness=\n", {}},
      {"trailing text", "brightness=0.5abc\nsensitivity=0.7 0.8\n", {}},
      {"not whole-text decimals", "globalVolume=0x1p-1\neffectsVolume=+0.5\nbrightness=\v0.5\nmusicVolume=1e-1x\n", {}},
      {"no equals sign", "brightness 0.5\n=0.5\n", {}},
      {"bad box", "controller=2\ncontroller=yes\ncontroller=\n", {}},
      {"unknown keys and sections", "[video]\nwidth=7\n[options]\nBrightness=0.9\nbrightness=0.5\n", halfBrightness},
      {"comments and blanks", "# brightness=0.9\n; brightness=0.8\n\n  brightness = 0.5  \n", halfBrightness},
      {"windows line ends", "[options]\r\nbrightness=0.5\r\ncontroller=0\r\n", [] {
         Settings s;
         s[OptionId::Brightness] = 0.5f;
         s.padControl = false;
         return s;
       }()},
      {"last sound line wins", "controller=0\ncontroller=junk\n", padOff},
      {"very long line", std::string(200000, 'x') + "=0.5\nbrightness=0.5\n", {}},
      {"render scale auto", "renderScale=auto\n", WithRenderScale(true, 1.0f)},
      {"render scale in range", "renderScale=0.5\n", WithRenderScale(false, 0.5f)},
      {"render scale out of range or unknown", "renderScale=0.2\nrenderScale=1.5\nrenderScale=AUTO\n", {}},
  };
  for (const auto& c : cases) ExpectSameSettings(ParseSettings(c.text), c.expected, c.name);
}

TEST_F(SettingsFile, AFileThatCannotBeReadGivesTheDefaults) {
  ExpectSameSettings(LoadSettings(""), Settings{}, "no path");
  ExpectSameSettings(LoadSettings((folder / "missing.ini").string()), Settings{}, "missing");
  // A folder stands where the file should be. On POSIX systems it may open and fail only when
  // read, a different path from the missing file above.
  fs::create_directories(folder / "folder.ini");
  ExpectSameSettings(LoadSettings((folder / "folder.ini").string()), Settings{}, "a folder");
  // Only the first 64 KiB are read: a sound line past them is not reached.
  std::ofstream(folder / "big.ini", std::ios::binary) << std::string(kMaxSettingsBytes, '#') << "\nbrightness=0.5\n";
  ExpectSameSettings(LoadSettings((folder / "big.ini").string()), Settings{}, "past the read limit");
}

TEST_F(SettingsFile, SavingCreatesTheFolderAndReplacesAMalformedFile) {
  // Neither of the two folders between the test folder and the file exists yet, so the save has to
  // create a chain of them.
  const fs::path path = folder / "config" / "gearwrack" / kSettingsFile;
  Settings changed;
  changed[OptionId::FieldOfView] = 0.75f;
  changed.padControl = false;
  std::string error;
  ASSERT_TRUE(SaveSettings(changed, path.string(), error)) << error;
  ExpectSameSettings(LoadSettings(path.string()), changed, "first save");
  // The explicit length carries the leading zero bytes into the file; without it the string would
  // be empty.
  std::ofstream(path, std::ios::binary) << std::string("\0\0garbage\xff", 11);
  ASSERT_TRUE(SaveSettings(Settings{}, path.string(), error)) << error;
  // The bytes are compared, not the loaded settings, because loading skips unsound lines and would
  // hide garbage left in the file.
  EXPECT_EQ(ReadAll(path), FormatSettings(Settings{}));
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path.parent_path())) ++entries;
  EXPECT_EQ(entries, 1u) << "no temporary is left behind";
}

TEST_F(SettingsFile, AFailedSaveSaysWhyAndKeepsTheOldFile) {
  // A regular file stands where the save needs a folder, so the folder cannot be created. The
  // message must name the path that failed.
  std::ofstream(folder / "not-a-folder") << "x";
  std::string error;
  EXPECT_FALSE(SaveSettings(Settings{}, (folder / "not-a-folder" / kSettingsFile).string(), error));
  EXPECT_NE(error.find("not-a-folder"), std::string::npos) << error;
  // The file's place is taken by a folder: the rename fails, the folder stays.
  fs::create_directories(folder / "taken.ini" / "inside");
  // Cleared so that the message of the first failure cannot satisfy the check for the second.
  error.clear();
  EXPECT_FALSE(SaveSettings(Settings{}, (folder / "taken.ini").string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(folder / "taken.ini" / "inside"));
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
  // The two entries are the plain file and the taken folder made above; the count does not descend
  // into folders.
  EXPECT_EQ(entries, 2u) << "no temporary is left behind";
}

// A save killed between writing its temporary and the rename leaves
// "<file>.<pid>.tmp"; the next start removes it, and only it.
TEST_F(SettingsFile, TheNextStartRemovesAnInterruptedSavesTemporary) {
  const std::string gone = "2147483646";  // past any process id the system hands out
  const fs::path path = folder / "kept (1).ini";
  // Beside the settings file and its stale temporary stand near misses: a temporary of this
  // running process, which may belong to a save under way, one of another file, and two names that
  // would match if the dot or the parentheses in the file's name were read as pattern signs.
  for (const std::string& name : std::vector<std::string>{"kept (1).ini", "kept (1).ini." + gone + ".tmp",
                                 "kept (1).ini." + std::to_string(getpid()) + ".tmp", "kept (2).ini." + gone + ".tmp",
                                 "kept (1)xini." + gone + ".tmp", "kept 1.ini." + gone + ".tmp"})
    std::ofstream(folder / name) << "x";
  RemoveStaleTemporariesOf(path.string());
  // A set sorts the names, since a folder is listed in no particular order. Five of the six files
  // must remain.
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"kept (1).ini", "kept (1).ini." + std::to_string(getpid()) + ".tmp",
                                         "kept (2).ini." + gone + ".tmp", "kept (1)xini." + gone + ".tmp", "kept 1.ini." + gone + ".tmp"}));
}

}  // namespace
