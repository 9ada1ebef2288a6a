// The [controls] section of settings.ini: one line per action,
//
//   [controls]
//   fire = Mouse Left, righttrigger
//   shop = E, b
//
// the key's kept name, a comma, the pad button's kept name (binding_names.h;
// the value is split at its last comma, so the "," key reads too).
//
// Reading is tolerant and goes down the lines in order over the defaults:
// an unknown action, key or pad button, or a missing part, leaves that part
// of the action as it was; a key (or pad button) an earlier line gave to
// another action leaves the line's action without one; one still on another
// action's default is taken from it. Every such line is named in refused
// (at most kMaxRefusedLines of them, then a count of the rest), with what it
// held shown printable and cut short, so a hostile file cannot flood the
// terminal. Lines outside the section, blank lines and comments ('#' or ';')
// are skipped. What FormatControls writes reads back as the same bindings.
#pragma once

#include <string>
#include <vector>

#include "input/bindings.h"

inline constexpr const char* kControlsSection = "[controls]";
inline constexpr size_t kMaxRefusedLines = 20;

struct ControlsReading {
  Bindings bindings;
  std::vector<std::string> refused;  // "line 12: unknown key \"Foo\" for fire; it keeps Mouse Left"
};

// iniText is the whole settings file; only its [controls] section is read.
ControlsReading ReadControls(const std::string& iniText);
// The section, its header first, every action in the table's order.
std::string FormatControls(const Bindings& bindings);
