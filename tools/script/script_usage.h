// The script runner's command line, as --help prints it and its manual page
// shows it: the usage line, what it does, its own options, the game options
// it passes on and its exit statuses, one table row each.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/launch_options.h"

inline constexpr const char* kScriptSynopsis =
    "<script> [report file] [game options] | --replay <replay> [report file] [game options]";
extern const char* const kScriptSummary;
extern const char* const kScriptDescription;

std::span<const OptionRow> ScriptOptionTable();
// The game's options a session can start with (not --help or --version).
std::vector<OptionRow> GameOptionsForScripts();
std::span<const ExitStatusRow> ScriptExitStatusTable();

std::string ScriptUsageText(const std::string& programName);
