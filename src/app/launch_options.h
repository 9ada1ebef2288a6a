// The game's command line: what a player can ask for at start.
//
//   --fullscreen      start in desktop full screen (F11 or Alt+Enter switch)
//   --help            print the options and where the game keeps its files
#pragma once

#include <string>
#include <vector>

struct LaunchOptions {
  bool fullscreen = false;
  bool help = false;
};

// Reads the arguments after the program name. False with a message naming
// the argument for anything it does not know.
bool ParseLaunchOptions(const std::vector<std::string>& arguments, LaunchOptions& options, std::string& error);

// The text --help prints: usage, the options, the keys that change the window.
std::string LaunchHelpText(const std::string& programName);
