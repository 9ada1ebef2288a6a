// Entry point: the whole life of the program. Returns 0 after a game, 2 for
// a command line it cannot read.
#include <cstdio>

#include "app/application.h"
#include "app/launch_options.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  LaunchOptions options;
  std::string error;
  if (!ParseLaunchOptions({argv + 1, argv + argc}, options, error)) {
    std::fprintf(stderr, "gearwrack: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(LaunchHelpText("gearwrack").c_str(), stdout);
    return 0;
  }
  platform::InstallCrashReporter();
  Application application;
  if (application.Initialize(options)) application.Run();
  application.Shutdown();
  return 0;
}
