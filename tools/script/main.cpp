// gearwrack-script <script> [report file] [game options]: plays a script
// through the game from its game directory (beside this program, or the
// installed one), whatever folder it is started from: file names in the
// command line and the script are taken from the starting folder. The
// report goes to the file or to stdout; game options (such as --fullscreen)
// are the game's own.
// gearwrack-script --replay <replay> [report file] [game options] plays a
// replay the same way, headless, to its end.
// --help prints the usage, --version the version.
// Exit status: 0 played, 1 the game did not start, 2 bad command line,
// script or replay, 3 the report, a screenshot or a screen capture could not be written.
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/launch_options.h"
#include "platform/file_bytes.h"
#include "platform/system.h"
#include "platform/user_folders.h"
#include "script_runner.h"
#include "script_usage.h"

namespace {

// What a replay's report holds: where the game it played ended.
constexpr const char* kReplayReportFields[] = {"state",  "round",    "wave",     "health", "gold",
                                               "points", "weapons",  "playerPosition", "gameClock",
                                               "enemies", "kills",   "shotHits", "highScores"};

bool ReadScript(const char* path, Script& script) {
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "gearwrack-script: cannot open %s\n", path);
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  if (ParseScript(text.str(), script, error)) return true;
  std::fprintf(stderr, "gearwrack-script: %s: %s\n", path, error.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (first == "--help" || first == "-h") {
    std::fputs(ScriptUsageText("gearwrack-script").c_str(), stdout);
    return 0;
  }
  if (first == "--version") {
    std::fputs(VersionLine("gearwrack-script").c_str(), stdout);
    return 0;
  }
  // --replay FILE plays a replay instead of a script.
  const bool replaying = first == "--replay";
  if (argc < 2 + replaying || (!replaying && first.rfind("-", 0) == 0)) {
    std::fprintf(stderr, "usage: gearwrack-script %s (--help tells more)\n", kScriptSynopsis);
    return 2;
  }
  int next = 2 + replaying;
  std::string reportPath = argc > next && std::string(argv[next]).rfind("--", 0) != 0 ? argv[next++] : "";
  LaunchOptions options;
  std::string error;
  if (!ParseLaunchOptions({argv + next, argv + argc}, options, error) || options.help || options.version) {
    const bool asksToExit = options.help || options.version;
    std::fprintf(stderr, "gearwrack-script: %s\n",
                 asksToExit ? "game options cannot include --help or --version" : error.c_str());
    return 2;
  }
  if (!replaying && !options.replayFile.empty()) {
    std::fprintf(stderr, "gearwrack-script: a replay is played with --replay <replay> in place of the script\n");
    return 2;
  }
  Script script;
  if (replaying) {
    options.replayFile = std::filesystem::absolute(argv[2]).string();
    script.reportFields = {std::begin(kReplayReportFields), std::end(kReplayReportFields)};
  } else if (!ReadScript(argv[1], script)) {
    return 2;
  }
  const std::filesystem::path startFolder = std::filesystem::current_path();
  ResolveScriptPaths(script, startFolder.string());
  if (!reportPath.empty()) reportPath = (startFolder / reportPath).string();
  if (!platform::EnterGameDirectory(GEARWRACK_INSTALLED_DATA, error)) {
    std::fprintf(stderr, "gearwrack-script: %s\n", error.c_str());
    return 1;
  }
  platform::InstallCrashReporter(platform::WritableFolder());
  std::string report;
  ScriptRunner runner(std::move(script), options);
  const bool started = runner.Run(report);
  std::string writeError;
  if (!reportPath.empty() ? !WriteFileBytes(reportPath, report, writeError)
                          : std::fputs(report.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "gearwrack-script: %s\n",
                 writeError.empty() ? "cannot write the report to the standard output" : writeError.c_str());
    return 3;
  }
  if (!started) return runner.ReplayRefused() ? 2 : 1;
  return runner.FilesWritten() ? 0 : 3;
}
