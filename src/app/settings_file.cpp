/*
 * Turns the settings into INI text and back. Loading reads a bounded piece of the file, splits it
 * into lines and hands each key and value to ApplySetting, which changes a field only for a value
 * it accepts. Saving formats the whole text first and then passes it to ReplaceSavedFile. Both
 * directions share the same key names, so renaming a key makes its lines in existing files go
 * unread.
 */
#include "app/settings_file.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/save_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPadControlKey = "controller";
constexpr const char* kRenderScaleKey = "renderScale";

// The file is read in binary, so a line ending in CR LF still carries its "\r" here.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A whole-text decimal number in 0..1; anything else (NaN, infinities, hex,
// a sign other than a leading minus, blanks, trailing text, out of range)
// is refused.
bool ParseUnitValue(const std::string& text, float& value) {
  float parsed = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result =
      std::from_chars(text.data(), end, parsed, std::chars_format::fixed | std::chars_format::scientific);
  if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed) || parsed < 0.0f ||
      parsed > 1.0f)
    return false;
  // Assigned only after the checks, so a refused text leaves the caller's value alone.
  value = parsed;
  return true;
}

// For a repeated key the last accepted value wins: "controller=0" followed by "controller=7"
// leaves 0.
void ApplySetting(const std::string& key, const std::string& value, Settings& settings) {
  if (const SliderOption* row = FindSliderOption(key)) ParseUnitValue(value, settings[row->id]);
  if (key == kPadControlKey && (value == "0" || value == "1")) settings.padControl = value == "1";
  if (key == kRenderScaleKey)
    if (const std::optional<RenderScaleChoice> choice = ParseRenderScale(value)) settings.renderScale = choice;
}

}  // namespace

Settings ParseSettings(const std::string& text) {
  Settings settings;
  std::istringstream lines(text.substr(0, kMaxSettingsBytes));
  for (std::string line; std::getline(lines, line);) {
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == ';' || trimmed[0] == '[') continue;
    // Split at the first "=", so "a=b=c" has the key "a" and the value "b=c".
    const size_t equals = trimmed.find('=');
    if (equals == std::string::npos) continue;
    ApplySetting(Trimmed(trimmed.substr(0, equals)), Trimmed(trimmed.substr(equals + 1)), settings);
  }
  return settings;
}

std::string FormatSettings(const Settings& settings) {
  std::string text = "# Gearwrack's options, saved when the options page closes.\n[options]\n";
  char number[32];
  for (const SliderOption& row : kSliderOptions) {
    // Nine significant digits identify a float exactly: 0.1f is written as 0.100000001. Very small
    // values come out with an exponent, which ParseUnitValue accepts.
    const float value = settings[row.id];
    // -0 reads as 0 and is written so.
    std::snprintf(number, sizeof number, "%.9g", static_cast<double>(value == 0.0f ? 0.0f : value));
    text += std::string(row.key) + "=" + number + "\n";
  }
  text += std::string(kPadControlKey) + "=" + (settings.padControl ? "1" : "0") + "\n";
  // An unset scale writes no line, so it is still unset after the next load.
  if (settings.renderScale) text += std::string(kRenderScaleKey) + "=" + FormatRenderScale(*settings.renderScale) + "\n";
  return text;
}

Settings LoadSettings(const std::string& path) {
  std::error_code code;
  if (path.empty() || !fs::is_regular_file(path, code)) return {};
  std::ifstream file(path, std::ios::binary);
  std::string text(kMaxSettingsBytes, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cuts the buffer to the bytes actually read; if the file could not be opened that is none, and
  // the defaults result.
  text.resize(static_cast<size_t>(file.gcount()));
  return ParseSettings(text);
}

bool SaveSettings(const Settings& settings, const std::string& path, std::string& error) {
  std::error_code code;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, code);
  // The code is tested, not the call's result, which is also false when the folder already exists.
  if (code) {
    error = "cannot create " + folder.string() + ": " + code.message();
    return false;
  }
  return ReplaceSavedFile(path, FormatSettings(settings), error);
}
