// gearwrack-script <script> [report file] [game options]: plays a script
// through the game from its game directory (beside this program, or the
// installed one), whatever folder it is started from: file names in the
// command line and the script are taken from the starting folder. The
// report goes to the file or to stdout; game options (such as --fullscreen)
// are the game's own.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/launch_options.h"
#include "platform/system.h"
#include "platform/user_folders.h"
#include "script_runner.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gearwrack-script <script> [report file] [game options]\n");
    return 2;
  }
  int next = 2;
  std::string reportPath = argc > next && std::string(argv[next]).rfind("--", 0) != 0 ? argv[next++] : "";
  LaunchOptions options;
  std::string error;
  if (!ParseLaunchOptions({argv + next, argv + argc}, options, error) || options.help) {
    std::fprintf(stderr, "gearwrack-script: %s\n", options.help ? "game options cannot include --help" : error.c_str());
    return 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::fprintf(stderr, "gearwrack-script: cannot open %s\n", argv[1]);
    return 2;
  }
  std::stringstream text;
  text << file.rdbuf();
  Script script;
  if (!ParseScript(text.str(), script, error)) {
    std::fprintf(stderr, "gearwrack-script: %s: %s\n", argv[1], error.c_str());
    return 2;
  }
  const std::filesystem::path startFolder = std::filesystem::current_path();
  ResolveScriptPaths(script, startFolder.string());
  if (!reportPath.empty()) reportPath = (startFolder / reportPath).string();
  if (!platform::EnterGameDirectory(error)) {
    std::fprintf(stderr, "gearwrack-script: %s\n", error.c_str());
    return 1;
  }
  platform::InstallCrashReporter(platform::WritableFolder());
  std::string report;
  const bool started = ScriptRunner(std::move(script), options).Run(report);
  if (!reportPath.empty()) {
    std::ofstream(reportPath) << report;
  } else {
    std::fputs(report.c_str(), stdout);
  }
  return started ? 0 : 1;
}
