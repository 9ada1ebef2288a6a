// gearwrack-script <script> [report file]: plays a script through the game,
// run from the game directory. The report goes to the file or to stdout.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "script_runner.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: gearwrack-script <script> [report file]\n");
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
  std::string error;
  if (!ParseScript(text.str(), script, error)) {
    std::fprintf(stderr, "gearwrack-script: %s: %s\n", argv[1], error.c_str());
    return 2;
  }
  std::string report;
  const bool started = ScriptRunner(std::move(script)).Run(report);
  if (argc == 3) {
    std::ofstream(argv[2]) << report;
  } else {
    std::fputs(report.c_str(), stdout);
  }
  return started ? 0 : 1;
}
