// The game on a real X server: an Xvfb of its own for each test, and scripts
// played on it by the script runner in a process of their own.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script_session.h"

extern char** environ;

namespace fs = std::filesystem;

// An Xvfb with a white root window, its frame buffer in a file, on a display
// number of its own choosing (other test runs may have servers of theirs).
class VirtualScreen {
 public:
  VirtualScreen(const std::string& size, const fs::path& folder) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    const std::string fd = std::to_string(pipeFds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", size, "-fbdir", folder.string(),
                                     "-wr", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) pid = 0;
    close(pipeFds[1]);
    char number[16] = {};
    if (pid && read(pipeFds[0], number, sizeof number - 1) > 0) display = ":" + std::to_string(std::atoi(number));
    close(pipeFds[0]);
  }
  ~VirtualScreen() {
    if (pid) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;
  std::string display;

 private:
  pid_t pid = 0;
};

// Plays script on the display with the script runner (tests run in the game
// directory, beside it); extraArguments go on its command line.
inline std::string RunScriptOnDisplay(const std::string& display, const fs::path& folder, const std::string& script,
                                      const std::string& extraArguments = "") {
  const fs::path scriptPath = folder / "session.txt", reportPath = folder / "report.txt";
  std::ofstream(scriptPath) << script;
  const std::string command = "DISPLAY=" + display + " SDL_VIDEODRIVER=x11 ./gearwrack-script '" +
                              scriptPath.string() + "' '" + reportPath.string() + "' " + extraArguments;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::stringstream report;
  report << std::ifstream(reportPath).rdbuf();
  return report.str();
}

class RealScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v Xvfb > /dev/null") != 0) GTEST_SKIP() << "Xvfb is not installed";
    folder = fs::temp_directory_path() / ("real-screen-" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};
