/*
 * Holds the script runner's help as tables and assembles the --help text from them.
 * ScriptUsageText joins the synopsis and summary with the runner's own options, the game options
 * that GameOptionsForScripts lets through and the exit statuses. The accessors hand out the same
 * rows, so other output can be built from them.
 */
#include "script_usage.h"

namespace {

// A null first column marks an option without a short form.
const OptionRow kScriptOptions[] = {
    {"-h", "--help", "show the options and exit", nullptr},
    {nullptr, "--version", "show the version and exit", nullptr},
};

const ExitStatusRow kExitStatuses[] = {
    {0, "the session was played"},
    {1, "the game did not start"},
    {2, "a bad command line or script (the message names the line), or a replay it cannot play"},
    {3, "the report, a screenshot or a screen capture could not be written"},
};

}  // namespace

// The extern declarations in the header give these constants external linkage; const alone would
// keep them local to this file.
const char* const kScriptSummary = "plays a scripted session through the real game and writes a report";
const char* const kScriptDescription =
    "The game starts from its own data folder with a fixed frame time, a fixed random seed and a clock that moves "
    "only from frame to frame, and takes its input from the script: one command a line, each at a loop iteration, "
    "# starting a comment (seed, frametime, report fields, key, mouse and pad input, screenshots, dumps, quit, and "
    "commands that put a game into a situation). File names in the command line and the script are taken from the "
    "folder it is started in. The report, name=value lines, goes to the report file or to the standard output. "
    "With --replay it plays a recorded replay to its end instead, as fast as it can, and reports its end.";

// The span points into a static table and stays valid for the whole run.
std::span<const OptionRow> ScriptOptionTable() { return kScriptOptions; }

std::vector<OptionRow> GameOptionsForScripts() {
  std::vector<OptionRow> rows;
  // The runner's own table already has --help and --version, which would otherwise be listed
  // twice.
  for (const OptionRow& row : LaunchOptionTable())
    if (row.flag != &LaunchOptions::help && row.flag != &LaunchOptions::version) rows.push_back(row);
  return rows;
}

std::span<const ExitStatusRow> ScriptExitStatusTable() { return kExitStatuses; }

std::string ScriptUsageText(const std::string& programName) {
  std::string text = "Usage: " + programName + " " + kScriptSynopsis + "\n" + programName + ": " + kScriptSummary +
                     ".\n\nOptions:\n" + FormatOptionRows(kScriptOptions) + "\nGame options:\n" +
                     FormatOptionRows(GameOptionsForScripts()) + "\nExit status:\n";
  // A row prints as "  1  the game did not start".
  for (const ExitStatusRow& row : kExitStatuses) text += "  " + std::to_string(row.status) + "  " + row.meaning + "\n";
  return text;
}
