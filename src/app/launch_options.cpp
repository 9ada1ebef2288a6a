#include "app/launch_options.h"

bool ParseLaunchOptions(const std::vector<std::string>& arguments, LaunchOptions& options, std::string& error) {
  for (const std::string& argument : arguments) {
    if (argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (argument == "--reset-settings") {
      options.resetSettings = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else {
      error = "unknown option '" + argument + "' (--help lists the options)";
      return false;
    }
  }
  return true;
}

std::string LaunchHelpText(const std::string& programName) {
  return "Usage: " + programName +
         " [options]\n"
         "Gearwrack: a third-person arena shooter. Survive waves of robots, earn gold, spend it in the shop.\n"
         "\n"
         "Options:\n"
         "  --fullscreen      start in desktop full screen\n"
         "  --reset-settings  start from the default options\n"
         "  -h, --help        show this text and exit\n"
         "\n"
         "Keys: F11 or Alt+Enter switch between the window and desktop full screen.\n"
         "\n"
         "Files: the options are kept in $XDG_CONFIG_HOME/gearwrack/settings.ini\n"
         "(~/.config/gearwrack/ when unset). High scores, statistics and crash reports\n"
         "stay in the game's folder when it can be written; an installed game keeps\n"
         "them in $XDG_DATA_HOME/gearwrack/ (~/.local/share/gearwrack/ when unset).\n";
}
