// The game on a real X server (Xvfb): a screenshot of the screen itself, not
// a read-back of the game's own buffers, shows the presented frame, and the
// window is placed by the centring rule on a screen smaller than itself.
// The root window is white, so any part of the screen the game fails to
// cover would show.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// An Xvfb with a white root window, its frame buffer in a file.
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
  std::string display;

 private:
  pid_t pid = 0;
};

std::string RunScriptOnDisplay(const std::string& display, const fs::path& folder, const std::string& script) {
  const fs::path scriptPath = folder / "session.txt", reportPath = folder / "report.txt";
  std::ofstream(scriptPath) << script;
  // Tests run in the game directory, beside the script runner.
  const std::string command = "DISPLAY=" + display + " SDL_VIDEODRIVER=x11 ./gearwrack-script '" +
                              scriptPath.string() + "' '" + reportPath.string() + "'";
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

// The screen, captured after frame 30 was presented, shows exactly the
// frame the game drew, the right way up (the splash logo is far from
// symmetric, so a picture upside down or shifted would not match).
TEST_F(RealScreen, ScreenShowsThePresentedFrameTheRightWayUp) {
  VirtualScreen screen("1920x1080x24", folder);
  ASSERT_FALSE(screen.display.empty()) << "Xvfb did not start";
  const fs::path drawn = folder / "drawn.png", shown = folder / "shown.png";
  RunScriptOnDisplay(screen.display, folder,
                     "30 screenshot " + drawn.string() + "\n31 capture-screen " + (folder / "Xvfb_screen0").string() +
                         " " + shown.string() + "\n32 quit\n");
  int width = 0, height = 0, channels = 0, drawnWidth = 0, drawnHeight = 0;
  unsigned char* screenPixels = stbi_load(shown.c_str(), &width, &height, &channels, 4);
  unsigned char* framePixels = stbi_load(drawn.c_str(), &drawnWidth, &drawnHeight, &channels, 4);
  ASSERT_NE(screenPixels, nullptr) << "no screen capture was written";
  ASSERT_NE(framePixels, nullptr) << "no screenshot was written";
  ASSERT_EQ(width, drawnWidth);
  ASSERT_EQ(height, drawnHeight);
  size_t different = 0, nonBlack = 0;
  for (int i = 0; i < width * height * 4; i += 4) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(screenPixels[i + c] - framePixels[i + c]) > 2) {
        ++different;
        break;
      }
    if (framePixels[i] || framePixels[i + 1] || framePixels[i + 2]) ++nonBlack;
  }
  EXPECT_GT(nonBlack, static_cast<size_t>(width) * height / 10) << "the frame should show something";
  EXPECT_LT(different, static_cast<size_t>(width) * height / 1000) << different << " pixels differ";
  stbi_image_free(screenPixels);
  stbi_image_free(framePixels);
}

TEST_F(RealScreen, WindowIsCentredOnASmallerScreen) {
  VirtualScreen screen("1280x720x24", folder);
  ASSERT_FALSE(screen.display.empty()) << "Xvfb did not start";
  const std::string report = RunScriptOnDisplay(screen.display, folder, "report windowRect screen\n20 quit\n");
  EXPECT_NE(report.find("screen=1280x720"), std::string::npos) << report;
  EXPECT_NE(report.find("windowRect=-320,-180,1600,900"), std::string::npos) << report;
}

}  // namespace
