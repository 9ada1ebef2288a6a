// The game and the script runner run as programs: a start-up that cannot
// show the game, or output that cannot be written, ends with a message
// naming the cause and a failure status, never a silent exit 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/tool_run.h"

namespace fs = std::filesystem;

namespace {

// Bounds a run that would otherwise go on forever (the fault these tests catch).
constexpr const char* kTimeout = "/usr/bin/timeout";

std::string WriteScript(const std::string& text) {
  const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "-exit.script";
  std::ofstream(path) << text;
  return path;
}

TEST(ExitStatus, GameRefusesAVideoDriverThatShowsNothingUnlessAskedFor) {
  const ToolRun run = RunTool(kTimeout, {"60", "./gearwrack"}, {{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
  EXPECT_EQ(run.status, 1) << run.messages;
  EXPECT_NE(run.messages.find("[Error] Error: there is no display to show the game on"), std::string::npos)
      << run.messages;
  EXPECT_NE(run.messages.find("\"offscreen\" video driver"), std::string::npos) << run.messages;
}

TEST(ExitStatus, BrokenShaderShowsItsFileAndFailsTheStart) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("exit-shaders-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy("shaders", folder / "shaders", fs::copy_options::recursive);
  std::ofstream(folder / "shaders" / "ParticleShader.ps", std::ios::app) << "\nfloat4 broken(\n";
  // The game plays from the folder it is in when that folder holds shaders.
  fs::copy_file("gearwrack", folder / "gearwrack");
  const ToolRun run = RunTool(kTimeout, {"60", (folder / "gearwrack").string()},
                              {{}, {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"}, folder.string()});
  EXPECT_EQ(run.status, 1) << run.messages;
  EXPECT_NE(run.messages.find("[Error] Error: cannot compile the shader shaders/ParticleShader.ps: "
                              "shaders/ParticleShader.ps:"),
            std::string::npos)
      << run.messages;
  EXPECT_TRUE(fs::exists(folder / "shader-error.txt"));
  fs::remove_all(folder);
}

TEST(ExitStatus, ScriptRunnerFailsWhenTheReportOrAScreenshotCannotBeWritten) {
  const std::string report = ::testing::TempDir() + std::to_string(getpid()) + "-exit.report";
  const struct {
    const char* what;
    std::string script;
    std::string reportPath;
    const char* message;
  } cases[] = {
      {"report", "2 quit\n", "/dev/full", "gearwrack-script: cannot write /dev/full: No space left on device"},
      {"screenshot", "1 screenshot /dev/full\n3 quit\n", report,
       "script: cannot write /dev/full: No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolRun run = RunTool("./gearwrack-script", {WriteScript(c.script), c.reportPath});
    EXPECT_EQ(run.status, 3) << run.messages;
    EXPECT_NE(run.messages.find(c.message), std::string::npos) << run.messages;
  }
}

}  // namespace
