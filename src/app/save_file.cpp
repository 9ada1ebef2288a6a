/*
 * Saves a file through a temporary named after the running process and clears away temporaries
 * whose process has ended. Both clean-ups share one loop and differ only in the name pattern,
 * whose last group must hold the process id.
 */
#include "app/save_file.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/file_bytes.h"

namespace {

// Signal 0 delivers nothing and only tests for the process. ESRCH alone means gone; a refusal such
// as EPERM means it exists, so its temporary stays.
bool ProcessIsGone(const std::string& id) {
  const long pid = std::strtol(id.c_str(), nullptr, 10);
  return pid <= 0 || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

void RemoveStaleTemporaries(const std::string& folder, const std::regex& pattern) {
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code code;
  for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
    const std::string name = entry.path().filename().string();
    std::smatch match;
    if (std::regex_match(name, match, pattern) && ProcessIsGone(match[match.size() - 1].str()) &&
        !entry.is_directory(code))
      std::filesystem::remove(entry.path(), code);
  }
}

}  // namespace

std::string SaveTemporaryPath(const std::string& path) { return path + "." + std::to_string(getpid()) + ".tmp"; }

bool ReplaceSavedFile(const std::string& path, const std::string& text, std::string& error) {
  return ReplaceFileContents(path, text, SaveTemporaryPath(path), error);
}

void RemoveStaleSaveTemporaries(const std::string& folder) {
  static const std::regex pattern(R"((HighScores\.txt|PlayerStats\(.*\)\.txt)\.([0-9]+)\.tmp)");
  RemoveStaleTemporaries(folder, pattern);
}

void RemoveStaleTemporariesOf(const std::string& path) {
  const std::filesystem::path file(path);
  // Escaped so the name matches literally: "settings.ini" becomes "settings\.ini", which does not
  // match "settingsXini".
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  const std::string name = std::regex_replace(file.filename().string(), special, R"(\$&)");
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  RemoveStaleTemporaries(folder.string(), std::regex(name + R"(\.([0-9]+)\.tmp)"));
}
