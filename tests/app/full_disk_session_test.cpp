// The real program on a full or read-only disk, each a small file system of
// the run's own: the driver's shader cache is turned off before it can die
// on a full disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/small_filesystem.h"
#include "menu_script.h"

namespace fs = std::filesystem;

namespace {

// Fills the disk, or remounts it read-only (after what setUp put there).
struct DiskFault {
  const char* name;
  const char* size;
  const char* setUp;
  const char* systemError;
};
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
    if (const std::string missing = SmallFilesystemMissing((base / "probe").string()); !missing.empty())
      GTEST_SKIP() << "no small file system for this test: " << missing;
  }
  void TearDown() override { fs::remove_all(base); }

  // Plays script with the environment given; the report's sections and stderr.
  ToolRun Play(const SmallFilesystem& disk, const std::string& script, const ToolSetting& setting) {
    std::ofstream(base / "session.script") << script;
    return RunOnSmallFilesystem(disk, "./gearwrack-script",
                                {(base / "session.script").string(), (base / "session.report").string()}, setting);
  }
  ReportSections Report() const {
    std::ifstream report(base / "session.report");
    return ParseReport({std::istreambuf_iterator<char>(report), {}});
  }

  fs::path base;
};

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(FullDiskSession, TheDriversCacheIsTurnedOffWhereItsDiskCannotTakeWrites) {
  for (const DiskFault& fault : kDiskFaults) {
    SCOPED_TRACE(fault.name);
    const SmallFilesystem cache{(base / "cache").string(), fault.size, fault.setUp};
    const ToolRun run = Play(cache, "seed 3\nreport state\n" + SkipSplash() + "4 quit\n",
                             {{"MESA_SHADER_CACHE_DIR", "MESA_SHADER_CACHE_DISABLE"},
                              {"XDG_CACHE_HOME=" + cache.folder, "ALSOFT_DRIVERS=null"}});
    ASSERT_EQ(run.status, 0) << run.messages;
    EXPECT_EQ(Report().at("final").at("state"), "1");
    EXPECT_EQ(Occurrences(run.messages, "Gearwrack turns the driver's shader cache off for this run: " + cache.folder),
              1u)
        << run.messages;
  }
}

}  // namespace
