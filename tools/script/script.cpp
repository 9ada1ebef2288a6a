#include "script.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

// Number of arguments each timed command takes (after its name).
const std::map<std::string, std::vector<size_t>> kArgumentCounts = {
    {"key", {2}},  {"mouse", {2, 3}}, {"pad", {1, 2, 3}},     {"focus", {1}}, {"close", {0}}, {"resize", {2}},
    {"quit", {0}}, {"screenshot", {1}}, {"capture-screen", {2}}, {"dump", {0}},
    {"force-state", {1}}, {"place-player", {2}}, {"spawn", {3}}, {"set", {2}}, {"remove-enemies", {0}}, {"hazards", {1}}, {"hazard", {3}}, {"option", {2}},
    {"place-enemy", {3}},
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
  if (name != "gold" && name != "health" && name != "points" && name != "wave") return false;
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

bool IsMilliseconds(const std::string& word) {
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  return end && *end == '\0' && value > 0.0 && value < 60000.0;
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
    } else if (words[0] == "frametime" && words.size() == 2 && IsMilliseconds(words[1])) {
      script.frameSeconds = std::strtod(words[1].c_str(), nullptr) / 1000.0;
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
      uint64_t frame = 0;
      if (!ParseWhole(words[0], frame)) {
        error = where + "frame " + words[0] + " is larger than " + std::to_string(UINT64_MAX);
        return false;
      }
      script.commands.push_back({frame, {words.begin() + 1, words.end()}, lineNumber});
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
