// The app's settings: the six option values (one per row of the option
// table), the "Controller:" choice and, once chosen, the render scale. They
// are kept in a small INI file ("settings.ini" in the player's config
// folder), one line per table row under the row's key:
//
//   [options]
//   globalVolume=0.5
//   ...
//   controller=1
//   renderScale=auto          (or 0.33..1)
//
// Reading is tolerant: unknown keys, sections, comments ('#' or ';') and
// blank lines are skipped, a key whose value is not a finite number in 0..1
// (or 0/1 for controller) keeps its default, and only the first
// kMaxSettingsBytes of a file are read, so no file can crash the game or
// hold it up. Saving replaces the whole file in one step, so a malformed
// file is simply overwritten by the next save.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/option_table.h"
#include "gfx/render_scale.h"

struct Settings {
  OptionValues options = StartOptionValues();  // indexed by OptionId
  bool padControl = true;  // the "Controller:" box's state once a pad is seen
  std::optional<RenderScaleChoice> renderScale;  // none: the machine's default

  float& operator[](OptionId id) { return options[static_cast<std::size_t>(id)]; }
  float operator[](OptionId id) const { return options[static_cast<std::size_t>(id)]; }
};

inline constexpr const char* kSettingsFile = "settings.ini";
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// Settings from the file's text, starting from the defaults.
Settings ParseSettings(const std::string& text);
// The text Save writes; every value reads back exactly.
std::string FormatSettings(const Settings& settings);

// The defaults when path is empty, missing, not a regular file or unreadable.
Settings LoadSettings(const std::string& path);
// Creates the folder if needed and replaces the file. False (with the
// reason in error) when it could not be written; the old file then stays.
bool SaveSettings(const Settings& settings, const std::string& path, std::string& error);
