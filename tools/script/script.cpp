#include "script.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

// Number of arguments each timed command takes (after its name).
const std::map<std::string, std::vector<size_t>> kArgumentCounts = {
    {"key", {2}},  {"mouse", {2, 3}}, {"pad", {1, 2, 3}},     {"focus", {1}}, {"window", {1}}, {"close", {0}}, {"resize", {2}},
    {"quit", {0}}, {"seed", {1}}, {"screenshot", {1}}, {"capture-screen", {2}}, {"dump", {0}},
    {"force-state", {1}}, {"place-player", {2}}, {"spawn", {3}}, {"set", {2}}, {"remove-enemies", {0}}, {"hazards", {1}}, {"hazard", {3}}, {"option", {2}},
    {"place-enemy", {3}}, {"render-scale", {1}}, {"boss-gun", {2}},
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

bool IsNumber(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "set" names a value the game keeps and a whole number of at most nine
// characters (so it fits an int); only health may be negative, and waves
// count from 1.
bool IsSetting(const std::vector<std::string>& words) {
  if (words[1] != "set") return true;
  const std::string& name = words[2];
  if (name != "gold" && name != "health" && name != "points" && name != "wave" && name != "countdown") return false;
  const std::string& value = words[3];
  const bool negative = !value.empty() && value.front() == '-';
  const std::string digits = negative && name == "health" ? value.substr(1) : value;
  return IsNumber(digits) && value.size() < 10 && (name != "wave" || std::stoul(digits) > 0);
}

// A decimal number of digits only that fits in T.
template <class T>
bool ParseWhole(const std::string& word, T& value) {
  const char* end = word.data() + word.size();
  const std::from_chars_result result = std::from_chars(word.data(), end, value);
  return IsNumber(word) && result.ec == std::errc() && result.ptr == end;
}

// A whole-text decimal (no sign but a leading minus, no hex, no nan or inf).
bool ParseDecimal(const std::string& word, double& value) {
  const char* end = word.data() + word.size();
  const std::from_chars_result result = std::from_chars(word.data(), end, value, std::chars_format::fixed | std::chars_format::scientific);
  return !word.empty() && result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// Milliseconds into seconds, for a frame between a microsecond and a
// minute: shorter ones would round the frame time to zero or make the
// game's per-second rates overflow. seconds is left alone otherwise.
bool ParseFrameTime(const std::string& word, double& seconds) {
  double milliseconds = 0;
  if (!ParseDecimal(word, milliseconds) || milliseconds < 0.001 || milliseconds >= 60000.0) return false;
  seconds = milliseconds / 1000.0;
  return true;
}

// What the numbers of a timed command must be, so the game never sees one
// that wraps or overflows what it computes from it. Pixels and notches
// reach far past any screen and stay far inside an int once scaled.
struct NumberKind {
  const char* what;
  bool decimal;  // a finite decimal; else a whole number from lowest to highest
  long lowest = 0, highest = 0;

  bool Fits(const std::string& word) const {
    double number = 0;
    if (decimal) return ParseDecimal(word, number);
    long value = 0;
    const char* end = word.data() + word.size();
    const std::from_chars_result result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && value >= lowest && value <= highest;
  }
};
constexpr NumberKind kVirtualKey{"a virtual-key code from 0 to 255", false, 0, 255};
constexpr NumberKind kPixels{"a whole number of pixels from -100000 to 100000", false, -100000, 100000};
constexpr NumberKind kNotches{"a whole number of notches from -100000 to 100000", false, -100000, 100000};
constexpr NumberKind kWindowSize{"a window size from 1 to 16384 pixels", false, 1, 16384};
// States past the nine are taken: they show how the game meets one.
constexpr NumberKind kState{"a state number from 0 to 2147483647", false, 0, INT_MAX};
constexpr NumberKind kIndex{"a whole number from 0", false, 0, LONG_MAX};
constexpr NumberKind kSeed{"a seed from 0 to 4294967295", false, 0, 4294967295L};
constexpr NumberKind kFinite{"a finite decimal number", true};

// One row per command (and its first word where that decides): the words,
// counted from the command's name, that hold numbers of one kind.
struct NumberRule {
  const char* command;
  const char* first;  // the first argument it applies to; empty for any
  std::size_t from, to;
  const NumberKind* kind;
};
constexpr NumberRule kNumberRules[] = {
    {"key", "", 2, 2, &kVirtualKey},        {"mouse", "move", 2, 3, &kPixels},
    {"mouse", "warp", 2, 3, &kPixels},      {"mouse", "motion", 2, 3, &kPixels},
    {"mouse", "wheel", 2, 2, &kNotches},     {"pad", "axis", 3, 3, &kFinite},
    {"resize", "", 1, 2, &kWindowSize},     {"force-state", "", 1, 1, &kState},
    {"place-player", "", 1, 2, &kFinite},   {"spawn", "", 2, 3, &kFinite},
    {"hazard", "", 2, 3, &kFinite},         {"place-enemy", "", 1, 1, &kIndex},
    {"place-enemy", "", 2, 3, &kFinite},    {"option", "", 2, 2, &kFinite},
    {"seed", "", 1, 1, &kSeed},
};

// Empty when every number of the command fits its kind, else the message.
std::string BadNumber(const std::vector<std::string>& command) {
  for (const NumberRule& rule : kNumberRules) {
    if (command[0] != rule.command || (*rule.first && command[1] != rule.first)) continue;
    for (std::size_t i = rule.from; i <= rule.to && i < command.size(); ++i)
      if (!rule.kind->Fits(command[i])) return command[i] + " is not " + rule.kind->what;
  }
  return {};
}

}  // namespace

bool ParseScript(const std::string& text, Script& script, std::string& error) {
  std::istringstream lines(text);
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (words[0] == "seed" && words.size() == 2 && IsNumber(words[1])) {
      if (!ParseWhole(words[1], script.seed)) {
        error = where + "seed " + words[1] + " is larger than 4294967295";
        return false;
      }
    } else if (words[0] == "frametime" && words.size() == 2 && ParseFrameTime(words[1], script.frameSeconds)) {
    } else if (words[0] == "settings" && words.size() == 2) {
      script.settingsFile = words[1];
    } else if (words[0] == "report" && words.size() > 1) {
      script.reportFields.insert(script.reportFields.end(), words.begin() + 1, words.end());
    } else if (IsNumber(words[0]) && words.size() > 1) {
      const auto counts = kArgumentCounts.find(words[1]);
      const size_t arguments = words.size() - 2;
      if (counts == kArgumentCounts.end() ||
          std::find(counts->second.begin(), counts->second.end(), arguments) == counts->second.end() ||
          !IsSetting(words)) {
        error = where + "unknown command or wrong number of arguments: " + line;
        return false;
      }
      const std::vector<std::string> command(words.begin() + 1, words.end());
      if (const std::string bad = BadNumber(command); !bad.empty()) {
        error = where + bad + ": " + line;
        return false;
      }
      uint64_t frame = 0;
      if (!ParseWhole(words[0], frame)) {
        error = where + "frame " + words[0] + " is larger than " + std::to_string(UINT64_MAX);
        return false;
      }
      script.commands.push_back({frame, command, lineNumber});
    } else {
      error = where + "not a setting or a timed command: " + line;
      return false;
    }
  }
  std::stable_sort(script.commands.begin(), script.commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
  return true;
}

void ResolveScriptPaths(Script& script, const std::string& folder) {
  const auto resolve = [&folder](std::string& path) {
    if (!path.empty()) path = (std::filesystem::path(folder) / path).string();
  };
  resolve(script.settingsFile);
  for (ScriptCommand& command : script.commands) {
    if (command.words[0] == "screenshot") resolve(command.words[1]);
    if (command.words[0] == "capture-screen") {
      resolve(command.words[1]);
      resolve(command.words[2]);
    }
  }
}
