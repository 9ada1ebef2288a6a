// The real program on a full or read-only disk, each a small file system of
// the run's own: the driver's shader cache is turned off before it can die
// on a full disk, a report, screenshot or picture the disk cannot take
// leaves no empty file, and a score the data folder cannot take is said to be
// lost, on the page and on stderr, while the table shows the file as it is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/small_filesystem.h"
#include "menu_script.h"

namespace fs = std::filesystem;

namespace {

constexpr ScreenPoint kGameOverMainMenuButton{1360, 978};

// Fills the disk, or remounts it read-only (after what setUp put there).
struct DiskFault {
  const char* name;
  const char* size;
  // A shell command run with $fs as the small file system's folder.
  const char* setUp;
  // The system's own text for the error, expected word for word at the end of the game's message.
  const char* systemError;
};
// Writing 1M into 64k runs out of room and leaves the disk full; the closing true hides head's
// failure, so the set-up still counts as done. The read-only disk gets 1m so that lack of space
// cannot be the cause there.
constexpr DiskFault kDiskFaults[] = {
    {"full", "64k", "head -c 1M /dev/zero > \"$fs/fill\" 2>/dev/null; true", "No space left on device"},
    {"read-only", "1m", "mount -o remount,ro \"$fs\"", "Read-only file system"},
};

class FullDiskSession : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::path(::testing::TempDir()) / ("full-disk-" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    // An empty answer means small file systems work here; otherwise it is the reason shown for the
    // skip. A skip in SetUp leaves out the test body, but TearDown still removes the folder.
    if (const std::string missing = SmallFilesystemMissing((base / "probe").string()); !missing.empty())
      GTEST_SKIP() << "no small file system for this test: " << missing;
  }
  void TearDown() override { fs::remove_all(base); }

  // Plays script with the environment given; the report's sections and stderr.
  ToolRun Play(const SmallFilesystem& disk, const std::string& script, const ToolSetting& setting) {
    // Script and report lie in base, outside the small file system, so a full or read-only disk
    // cannot spoil the session's own report.
    std::ofstream(base / "session.script") << script;
    return RunOnSmallFilesystem(disk, "./gearwrack-script",
                                {(base / "session.script").string(), (base / "session.report").string()}, setting);
  }
  // Reads the report of the latest Play, which uses one path for every run. Callers first assert
  // that the run's status is 0, so a failed run is not judged by an older report.
  ReportSections Report() const {
    std::ifstream report(base / "session.report");
    return ParseReport({std::istreambuf_iterator<char>(report), {}});
  }

  fs::path base;
};

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search resumes one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(FullDiskSession, TheDriversCacheIsTurnedOffWhereItsDiskCannotTakeWrites) {
  for (const DiskFault& fault : kDiskFaults) {
    SCOPED_TRACE(fault.name);
    const SmallFilesystem cache{(base / "cache").string(), fault.size, fault.setUp};
    // Both Mesa variables are named without a value, so that a setting of the caller's neither
    // moves the cache elsewhere nor has it off already. XDG_CACHE_HOME then leads the driver to
    // the small disk.
    const ToolRun run = Play(cache, "seed 3\nreport state\n" + SkipSplash() + "4 quit\n",
                             {{"MESA_SHADER_CACHE_DIR", "MESA_SHADER_CACHE_DISABLE"},
                              {"XDG_CACHE_HOME=" + cache.folder, "ALSOFT_DRIVERS=null"}});
    ASSERT_EQ(run.status, 0) << run.messages;
    EXPECT_EQ(Report().at("final").at("state"), "1");
    // The count must be exactly one: the notice may be neither missing nor repeated.
    EXPECT_EQ(Occurrences(run.messages, "Gearwrack turns the driver's shader cache off for this run: " + cache.folder),
              1u)
        << run.messages;
  }
}

TEST_F(FullDiskSession, AnOutputTheDiskCannotTakeLeavesNoFile) {
  const SmallFilesystem disk{(base / "disk").string(), kDiskFaults[0].size, kDiskFaults[0].setUp};
  // The scripts, like the screenshot case's report, stay on the ordinary disk, so in each case the
  // file named in written is the one output that meets the full disk.
  const std::string quit = (base / "quit.script").string(), shoot = (base / "shoot.script").string();
  std::ofstream(quit) << "2 quit\n";
  std::ofstream(shoot) << "1 screenshot " + disk.folder + "/shot.png\n3 quit\n";
  const struct {
    const char* what;
    std::string program;
    std::vector<std::string> arguments;
    std::string written;
  } cases[] = {
      {"report", "./gearwrack-script", {quit, disk.folder + "/report.txt"}, disk.folder + "/report.txt"},
      {"screenshot", "./gearwrack-script", {shoot, (base / "shoot.report").string()}, disk.folder + "/shot.png"},
      {"viewer picture", "../tools/gearwrack-view", {"Assets/RobotAttack.mesh", disk.folder + "/view.png"},
       disk.folder + "/view.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolRun run = RunOnSmallFilesystem(disk, c.program, c.arguments, {{}, {"ALSOFT_DRIVERS=null"}});
    EXPECT_EQ(run.status, 3) << run.messages;
    EXPECT_NE(run.messages.find("cannot write " + c.written + ": No space left on device"), std::string::npos)
        << run.messages;
    // The set-up's own fill file is all that may remain. An output that was created and then
    // failed to take its data would show up here as a second name.
    EXPECT_EQ(FilesLeft(run), "fill ");
  }
}

TEST_F(FullDiskSession, AScoreTheDataFolderCannotTakeIsSaidToBeLostAndTheTableShowsTheFile) {
  const std::string gameFolder = fs::current_path().string();
  for (const DiskFault& fault : kDiskFaults) {
    SCOPED_TRACE(fault.name);
    // The game's folder read-only, so the game keeps its files in the data folder.
    const SmallFilesystem data{(base / "data").string(), fault.size,
                               "mkdir \"$fs/gearwrack\" && printf 'alpha\\t500\\nbeta\\t200\\n' > "
                               "\"$fs/gearwrack/HighScores.txt\" && mount --bind \"$PWD\" \"$PWD\" && "
                               "mount -o remount,ro,bind \"$PWD\" && " +
                                   std::string(fault.setUp)};
    // Points are set at frame 12, before health 0 at frame 14 ends the game, so 300 is the score
    // to be kept. The dump at 16 catches the game-over page, and the click from 18 leaves it for
    // the main menu.
    const ToolRun run =
        Play(data,
             "seed 3\nframetime 100\nreport state text:scoreNotKeptText text:highScoreText highScores\n" +
                 SkipSplash() + ClickAt(5, kStartButton) + "12 set points 300\n14 set health 0\n16 dump\n" +
                 ClickAt(18, kGameOverMainMenuButton) + "22 quit\n",
             {{}, {"XDG_DATA_HOME=" + data.folder, "ALSOFT_DRIVERS=null"}, gameFolder});
    ASSERT_EQ(run.status, 0) << run.messages;
    const std::string file = data.folder + "/gearwrack/HighScores.txt";
    const std::string why = "cannot write " + file + ": " + fault.systemError;
    // A kept score of 300 would stand second, between 500 and 200. The two old rows, both on the
    // page and in the file's text, show that the table is not filled from a score that was never
    // stored.
    ExpectFields(Report(), "frame 16",
                 {{"state", "6"},
                  {"text:scoreNotKeptText", "Your score could not be kept: " + why},
                  {"text:highScoreText", "1.       500      alpha\\n2.       200      beta\\n"},
                  {"highScores", "alpha\\t500\\nbeta\\t200\\n"}});
    EXPECT_NE(run.messages.find("Gearwrack could not keep the score of this game: " + why), std::string::npos)
        << run.messages;
    // Matched only up to the data folder, so the statistics file's name and the system's reason
    // are left unchecked.
    EXPECT_NE(run.messages.find("Gearwrack could not keep the statistics of this game: cannot write " + data.folder),
              std::string::npos)
        << run.messages;
  }
}

}  // namespace
