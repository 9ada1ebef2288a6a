#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system.h"

namespace {

TEST(CrashReport, NameFollowsTheLocalTimePattern) {
  struct Case {
    int weekday, month, day, hour, minute;
    const char* name;
  };
  const Case cases[] = {
      {0, 11, 20, 19, 52, "Sunday_Dec20_0752PM.mdmp"},
      {3, 0, 1, 0, 5, "Wednesday_Jan01_1205AM.mdmp"},   // midnight is 12 AM
      {6, 6, 9, 12, 0, "Saturday_Jul09_1200PM.mdmp"},   // noon is 12 PM
  };
  for (const Case& c : cases) EXPECT_EQ(platform::CrashReportName(c.weekday, c.month, c.day, c.hour, c.minute), c.name);
}

std::vector<std::filesystem::path> ReportsIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> reports;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".mdmp") reports.push_back(entry.path());
  return reports;
}

// A child process that writes where it may not must leave a report with a
// backtrace in the folder it was given (the working directory by default,
// else the one named, wherever the process works) and still die of the
// signal.
TEST(CrashReport, SegmentationFaultWritesAReportAndStillKills) {
  for (const char* reportFolder : {"", "reports"}) {
    SCOPED_TRACE(reportFolder);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("crash-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "reports");
    // A page the process may not touch: writing it is a genuine fault at a
    // known address.
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    volatile int* forbidden = static_cast<volatile int*>(page);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (chdir(folder.c_str()) != 0) _exit(3);
      if (reportFolder[0]) {
        platform::InstallCrashReporter((folder / reportFolder).string());
        if (chdir("/") != 0) _exit(3);
      } else {
        platform::InstallCrashReporter();
      }
      *forbidden = 1;
      _exit(4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    const std::vector<std::filesystem::path> reports = ReportsIn(folder / reportFolder);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(ReportsIn(folder).size() + ReportsIn(folder / "reports").size(), 1u) << "one report, in one place";
    std::stringstream stream;
    stream << std::ifstream(reports[0]).rdbuf();
    const std::string text = stream.str();
    EXPECT_NE(text.find("SEGV"), std::string::npos) << text;
    char address[32];
    std::snprintf(address, sizeof address, "at address 0x%016lx", reinterpret_cast<unsigned long>(page));
    EXPECT_NE(text.find(address), std::string::npos) << text;
    EXPECT_NE(text.find("Backtrace:\n"), std::string::npos);
    EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 3) << "the backtrace has frames";
    std::filesystem::remove_all(folder);
    munmap(page, 4096);
  }
}


// A disk that takes nothing, as a file size limit of zero makes one: the
// report it could not hold is removed, not left empty, and the signal still
// ends the process.
TEST(CrashReport, ADiskThatTakesNothingLeavesNoEmptyReport) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("crash-full-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::InstallCrashReporter(folder.string());
    signal(SIGXFSZ, SIG_IGN);  // writes past the limit fail instead of ending the process
    const rlimit nothing{0, 0};
    if (setrlimit(RLIMIT_FSIZE, &nothing) != 0) _exit(3);
    raise(SIGSEGV);
    _exit(4);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
  EXPECT_TRUE(ReportsIn(folder).empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
