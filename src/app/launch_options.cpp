/*
 * Turns the command line into a LaunchOptions and writes the texts that describe it.
 * ParseLaunchOptions tries each argument first against kValueOptions, whose readers consume the
 * argument after it, then against the flag rows of kOptions. The help text is formatted from the
 * same kOptions rows, so a new flag needs only a row there. Nothing here prints or exits: a
 * failure comes back as false with a message in error, and options read before it stay set.
 */
#include "app/launch_options.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

// An option that takes a value needs two entries: a row here with a null flag, for the help, and
// one in kValueOptions, for the parser. With the row alone it would be listed but refused as
// unknown.
const OptionRow kOptions[] = {
    {nullptr, "--fullscreen", "start in desktop full screen", &LaunchOptions::fullscreen},
    {nullptr, "--reset-settings", "start from the default options (saved when the options page closes)",
     &LaunchOptions::resetSettings},
    {"-h", "--help", "show the options and exit", &LaunchOptions::help},
    {nullptr, "--version", "show the version and exit", &LaunchOptions::version},
    {nullptr, "--render-scale", "S: the 3D scene at S (0.33 to 1) of the picture's size, or auto (follows the frame time)",
     nullptr},
    {nullptr, "--record", "FILE: record this run as a replay into FILE (instead of the replays folder)", nullptr},
    {nullptr, "--replay", "FILE: play the replay FILE back (Space pauses, ] and [ change the speed, Escape leaves)",
     nullptr},
};

const ExitStatusRow kExitStatuses[] = {
    {0, "the game started and was played"},
    {1, "the game could not start (the reason was shown) or cannot find its data"},
    {2, "a command line it cannot read, or a replay it cannot play (the reason was shown)"},
};

bool ReadRenderScale(const std::string& value, LaunchOptions& options, std::string& error) {
  // The result is stored before it is tested, so a value that cannot be read also clears a scale
  // given earlier on the line.
  options.renderScale = ParseRenderScale(value);
  if (options.renderScale) return true;
  error = "--render-scale takes \"auto\" or a number from 0.33 to 1";
  return false;
}

// File names are taken from the folder the game was started in, before it
// enters its game directory.
bool ReadFileName(const std::string& value, std::string& path, const char* option, std::string& error) {
  // Covers both an empty argument and a missing one, since the parser passes "" when the option
  // comes last.
  if (value.empty()) {
    error = std::string(option) + " takes a file name";
    return false;
  }
  path = std::filesystem::absolute(value).string();
  return true;
}

// The options that take a value, and how each reads it.
struct ValueOption {
  const char* name;
  bool (*read)(const std::string& value, LaunchOptions& options, std::string& error);
};
const ValueOption kValueOptions[] = {
    {"--render-scale", ReadRenderScale},
    {"--record", [](const std::string& v, LaunchOptions& o, std::string& e) {
       return ReadFileName(v, o.recordFile, "--record", e);
     }},
    {"--replay", [](const std::string& v, LaunchOptions& o, std::string& e) {
       return ReadFileName(v, o.replayFile, "--replay", e);
     }},
};

bool Names(const OptionRow& row, const std::string& argument) {
  // longName is compared untested, so every row must have one; shortName may be null, and
  // comparing a string with a null pointer is undefined, hence the test before it.
  return argument == row.longName || (row.shortName && argument == row.shortName);
}

// Wraps a paragraph at 78 columns for the terminal.
std::string Wrapped(const char* paragraph) {
  std::string text, line;
  const char* word = paragraph;
  while (*word) {
    const std::size_t length = std::strcspn(word, " ");
    // The 1 is the joining space: after 70 characters a word of 7 still fits (78), one of 8 starts
    // a new line. A word longer than 78 is not split, as an empty line takes whatever comes.
    if (!line.empty() && line.size() + 1 + length > 78) {
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word, length);
    word += length;
    while (*word == ' ') ++word;
  }
  return text + line + "\n";
}

}  // namespace

// A const at namespace scope is private to its source file unless already declared extern, so
// these texts link elsewhere only because the header above declares them.
const char* const kGameSummary =
    "Gearwrack: a third-person arena shooter. Survive waves of robots, earn gold, spend it in the shop.";
const char* const kWindowKeysText = "F11 or Alt+Enter switch between the window and desktop full screen.";
const char* const kGameFilesText =
    "The options are kept in $XDG_CONFIG_HOME/gearwrack/settings.ini (~/.config/gearwrack/ when unset). "
    "High scores, statistics and crash reports stay in the game's folder when it can be written; an installed "
    "game keeps them in $XDG_DATA_HOME/gearwrack/ (~/.local/share/gearwrack/ when unset). The game's data is "
    "read from the folder $GEARWRACK_DATA_DIR names, when set.";

std::span<const OptionRow> LaunchOptionTable() { return kOptions; }

std::span<const ExitStatusRow> LaunchExitStatusTable() { return kExitStatuses; }

bool ParseLaunchOptions(const std::vector<std::string>& arguments, LaunchOptions& options, std::string& error) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const auto valued = std::ranges::find_if(kValueOptions, [&](const ValueOption& o) { return argument == o.name; });
    if (valued != std::end(kValueOptions)) {
      // i moves on before the bounds test, so the value is skipped by the loop too. Whatever
      // follows is taken as the value, even if it begins with dashes.
      if (!valued->read(++i < arguments.size() ? arguments[i] : "", options, error)) return false;
      continue;
    }
    const auto row = std::ranges::find_if(kOptions, [&](const OptionRow& r) { return Names(r, argument); });
    // The flag test keeps a null member pointer from being dereferenced below.
    if (row == std::end(kOptions) || !row->flag) {
      error = "unknown option '" + argument + "' (--help lists the options)";
      return false;
    }
    options.*(row->flag) = true;
  }
  // Checked after the loop so that the order of the two options does not matter.
  if (!options.recordFile.empty() && !options.replayFile.empty()) {
    error = "--record and --replay cannot go together (a replay played back is not recorded again)";
    return false;
  }
  return true;
}

const char* GameVersion() { return GEARWRACK_VERSION; }

std::string VersionLine(const std::string& programName) { return programName + " " + GameVersion() + "\n"; }

std::string FormatOptionRows(std::span<const OptionRow> rows) {
  std::string text;
  for (const OptionRow& row : rows) {
    std::string names = row.shortName ? std::string(row.shortName) + ", " + row.longName : row.longName;
    // Pads to 18 columns but leaves at least two spaces before the help: "-h, --help" (10) is
    // filled up to 18, "--reset-settings" (16) just reaches it, and a longer name would push its
    // own help to the right.
    names.resize(std::max<std::size_t>(names.size() + 2, 18), ' ');
    text += "  " + names + row.help + "\n";
  }
  return text;
}

std::string LaunchHelpText(const std::string& programName) {
  return "Usage: " + programName + " [options]\n" + kGameSummary + "\n\nOptions:\n" + FormatOptionRows(kOptions) +
         "\nKeys: " + kWindowKeysText + "\n\nFiles:\n" + Wrapped(kGameFilesText);
}
