// The game's command line: what a player can ask for at start. One table
// row per option gives its names, what it does and the flag it sets; the
// parser, --help and the manual page are all made from it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/render_scale.h"

struct LaunchOptions {
  bool fullscreen = false;
  bool resetSettings = false;
  bool help = false;
  bool version = false;
  std::optional<RenderScaleChoice> renderScale;  // over the kept choice for this run
  std::string recordFile;  // --record FILE: the replay this run writes (an absolute path)
  std::string replayFile;  // --replay FILE: the replay this run plays (an absolute path)
  // Not an option: record this run into a new file of the replays folder
  // when neither --record nor --replay is given (the game itself does).
  bool recordIntoReplays = false;
  // Not an option: the seed the caller started the random generators with
  // (1 is the C library's own start), written into a recorded replay.
  uint32_t seed = 1;
  std::string settingsFile;  // not an option: where the caller keeps the options; empty: not kept
  // Not an option: the render scale when neither --render-scale nor the kept
  // settings choose one; empty: Auto on software GL, else 1.
  std::optional<RenderScaleChoice> defaultRenderScale;
};

struct OptionRow {
  const char* shortName;  // "-h", or null
  const char* longName;   // "--help"
  const char* help;       // one line, lower case, no full stop
  bool LaunchOptions::*flag;  // null for an option that takes a value
};

// Every option the game takes, in the order --help lists them.
std::span<const OptionRow> LaunchOptionTable();

struct ExitStatusRow {
  int status;
  const char* meaning;
};
// What the game's exit status says, for its manual page.
std::span<const ExitStatusRow> LaunchExitStatusTable();

// Reads the arguments after the program name. False with a message naming
// the argument for anything it does not know.
bool ParseLaunchOptions(const std::vector<std::string>& arguments, LaunchOptions& options, std::string& error);

// The version every program of the game reports, e.g. "0.1.0".
const char* GameVersion();
// "<program> <version>", the line --version prints.
std::string VersionLine(const std::string& programName);

// Rows as --help lists them: "  -h, --help        what it does" lines.
std::string FormatOptionRows(std::span<const OptionRow> rows);

// What the game is, one line; the keys that change the window; where
// settings, scores and data are kept and the variables that move them:
// shared by --help and the manual page.
extern const char* const kGameSummary;
extern const char* const kWindowKeysText;
extern const char* const kGameFilesText;

// The text --help prints: usage, the options, the keys and the files.
std::string LaunchHelpText(const std::string& programName);
