// The game's command line: what a player can ask for at start.
//
//   --fullscreen      start in desktop full screen (F11 or Alt+Enter switch)
//   --reset-settings  start from the default options (saved over the old
//                     ones when the options page next closes)
//   --help            print the options and where the game keeps its files
#pragma once

#include <string>
#include <vector>

struct LaunchOptions {
  bool fullscreen = false;
  bool resetSettings = false;
  bool help = false;
  std::string settingsFile;  // not an option: where the caller keeps the options; empty: not kept
};

// Reads the arguments after the program name. False with a message naming
// the argument for anything it does not know.
bool ParseLaunchOptions(const std::vector<std::string>& arguments, LaunchOptions& options, std::string& error);

// The text --help prints: usage, the options, the keys that change the
// window, and where settings and scores are kept.
std::string LaunchHelpText(const std::string& programName);
