// Entry point: the whole life of the program. Returns 0 after a game that
// started, 1 when it could not start (the reason was shown) or the game's
// data cannot be found, 2 for a command line it cannot read or a replay it
// cannot play. Every run is recorded as a replay unless it plays one.
#include <cstdio>
#include <memory>

#include "app/application.h"
#include "app/launch_options.h"
#include "app/replay_viewer.h"
#include "app/settings_file.h"
#include "platform/system.h"
#include "platform/user_folders.h"

int main(int argc, char** argv) {
  platform::InstallCrashReporter();
  LaunchOptions options;
  std::string error;
  if (!ParseLaunchOptions({argv + 1, argv + argc}, options, error)) {
    std::fprintf(stderr, "gearwrack: %s\n", error.c_str());
    return 2;
  }
  if (options.help || options.version) {
    std::fputs((options.help ? LaunchHelpText("gearwrack") : VersionLine("gearwrack")).c_str(), stdout);
    return 0;
  }
  // GEARWRACK_INSTALLED_DATA: where the install puts the data, from the programs' folder.
  if (!platform::EnterGameDirectory(GEARWRACK_INSTALLED_DATA, error)) {
    std::fprintf(stderr, "gearwrack: %s\n", error.c_str());
    return 1;
  }
  platform::InstallCrashReporter(platform::WritableFolder());
  if (const std::string folder = platform::ConfigFolder(); !folder.empty())
    options.settingsFile = folder + "/" + kSettingsFile;
  if (!platform::VideoDriverShowsTheGame()) return 1;
  options.recordIntoReplays = true;
  Application application;
  const bool started = application.Initialize(options);
  std::unique_ptr<ReplayViewer> viewer;
  if (started && application.replay.Playing()) {
    viewer = std::make_unique<ReplayViewer>(*application.replay.GetPlayer());
    application.SetLoopObserver(viewer.get());
  }
  if (started) application.Run();
  application.Shutdown();
  return started ? 0 : application.replayRefused ? 2 : 1;
}
