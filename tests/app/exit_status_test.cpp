// The game and the script runner run as programs: a start-up that cannot
// show the game, or output that cannot be written, ends with a message
// naming the cause and a failure status, never a silent exit 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/launch_options.h"
#include "common/tool_run.h"

namespace fs = std::filesystem;

namespace {

// Bounds a run that would otherwise go on forever (the fault these tests catch).
constexpr const char* kTimeout = "/usr/bin/timeout";

// The process id keeps test programs that run side by side from sharing a script, but two calls in
// one process give the same path: the second replaces the first, so a script has to be run before
// the next one is written.
std::string WriteScript(const std::string& text) {
  const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "-exit.script";
  // The stream is a temporary, destroyed at the end of this statement, so the text is flushed and
  // the file closed before the path goes to a child process.
  std::ofstream(path) << text;
  return path;
}

TEST(ExitStatus, GameRefusesAVideoDriverThatShowsNothingUnlessAskedFor) {
  // The first list names variables without values, while later calls put NAME=value pairs in a
  // second list. Run under timeout, a game that started and kept playing would end with timeout's
  // own status 124, not the 1 expected below.
  const ToolRun run = RunTool(kTimeout, {"60", "./gearwrack"}, {{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
  EXPECT_EQ(run.status, 1) << run.messages;
  EXPECT_NE(run.messages.find("[Error] Error: there is no display to show the game on"), std::string::npos)
      << run.messages;
  EXPECT_NE(run.messages.find("\"offscreen\" video driver"), std::string::npos) << run.messages;
}

TEST(ExitStatus, BrokenShaderShowsItsFileAndFailsTheStart) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("exit-shaders-" + std::to_string(getpid()));
  // Process ids are reused, so a folder left by an interrupted earlier run is cleared before the
  // copy.
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy("shaders", folder / "shaders", fs::copy_options::recursive);
  // Appending leaves the shader's own code intact and ends it in an unclosed parameter list, which
  // cannot compile. Only the copy is changed; the shaders other tests use stay whole.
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
  // The checks above are EXPECTs, which carry on after a failure, so the folder is removed either
  // way. It has to come after the look for shader-error.txt, which lies inside it.
  fs::remove_all(folder);
}

TEST(ExitStatus, ScriptRunnerFailsWhenTheReportOrAScreenshotCannotBeWritten) {
  // A path that can be written, so in the screenshot case the picture is the one output that can
  // fail.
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
  // On Linux /dev/full opens normally and refuses each write with "No space left on device", so
  // these cases reach the failure while writing, not while opening.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolRun run = RunTool("./gearwrack-script", {WriteScript(c.script), c.reportPath});
    EXPECT_EQ(run.status, 3) << run.messages;
    EXPECT_NE(run.messages.find(c.message), std::string::npos) << run.messages;
  }
}

// Asking for the usage or the version is answered and exits 0 without
// starting the game; a command line either program cannot read is status 2.
TEST(ExitStatus, CommandLinesAnswerOrNameTheirFault) {
  // A script that exists and quits by itself, so the cases that pass it are refused for the option
  // after it and not for an unreadable script.
  const std::string script = WriteScript("2 quit\n");
  const std::string version = GameVersion();
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    int status;
    std::string message;
  } cases[] = {
      {"./gearwrack", {"--version"}, 0, "gearwrack " + version + "\n"},
      {"./gearwrack", {"--help"}, 0, "Usage: gearwrack [options]"},
      {"./gearwrack", {"--bogus"}, 2, "gearwrack: unknown option '--bogus'"},
      {"./gearwrack", {"--record"}, 2, "--record takes a file name"},
      {"./gearwrack", {"--record", "a.gwreplay", "--replay", "b.gwreplay"}, 2, "cannot go together"},
      {"./gearwrack-script", {"--version"}, 0, "gearwrack-script " + version + "\n"},
      {"./gearwrack-script", {"-h"}, 0, "Usage: gearwrack-script <script> [report file] [game options]"},
      {"./gearwrack-script", {}, 2, "usage: gearwrack-script"},
      {"./gearwrack-script", {"--bogus"}, 2, "usage: gearwrack-script"},
      {"./gearwrack-script", {script, "--version"}, 2, "game options cannot include --help or --version"},
      {"./gearwrack-script", {script, "--full"}, 2, "unknown option '--full'"},
      {"./gearwrack-script", {"--replay"}, 2, "usage: gearwrack-script"},
      {"./gearwrack-script", {script, "--replay", "a.gwreplay"}, 2, "in place of the script"},
  };
  for (const auto& c : cases) {
    // Puts the time limit and the program in front of the case's own arguments: {"--record"}
    // becomes 60 ./gearwrack --record. If a faulty command line started the game after all, the
    // run would end with 124 and fail the status check.
    const ToolRun run = RunTool(kTimeout, [&] {
      std::vector<std::string> arguments{"60", c.program};
      arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
      return arguments;
    }());
    // The label holds just the last argument, so the --record with --replay case reads
    // "./gearwrack b.gwreplay". The empty check is needed because back() on an empty vector is
    // undefined.
    const std::string line = std::string(c.program) + (c.arguments.empty() ? "" : " " + c.arguments.back());
    EXPECT_EQ(run.status, c.status) << line << ": " << run.messages;
    EXPECT_NE(run.messages.find(c.message), std::string::npos) << line << ": " << run.messages;
  }
}

}  // namespace
