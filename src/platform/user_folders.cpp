/*
 * Finds the game's data, makes its folder the working directory and works out where the player's
 * files go. EnterGameDirectory collects the executable's folder and the environment, leaves the
 * decision to ChooseGameDirectory and keeps the outcome in installedGameDirectory. WritableFolder
 * reads that flag and tests the current directory, so EnterGameDirectory has to come before its
 * first call.
 */
#include "platform/user_folders.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Set only after the directory change has succeeded.
bool installedGameDirectory = false;

bool HoldsGame(const fs::path& folder) {
  // The error_code overload makes a missing or unreachable folder count as false instead of
  // throwing.
  std::error_code code;
  return fs::is_directory(folder / "shaders", code);
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  // getpwuid_r also returns 0 when the user has no entry, leaving found null, so both are checked.
  // pw_dir points into buffer; the returned string is a copy.
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir[0] == '/')
    return found->pw_dir;
  return "";
}

// $variable when it is an absolute path, else fallback under the home folder.
std::string XdgFolder(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return std::string(value) + "/gearwrack";
  const std::string home = HomeFolder();
  return home.empty() ? "" : home + "/" + fallback + "/gearwrack";
}

}  // namespace

GameDirectoryChoice ChooseGameDirectory(const std::string& overrideFolder, const std::string& programFolder,
                                        const std::string& installedData) {
  std::error_code code;
  if (!overrideFolder.empty()) {
    // Made absolute now, while the current directory is still the one the player started from.
    const fs::path folder = fs::absolute(overrideFolder, code).lexically_normal();
    if (HoldsGame(folder)) return {folder.string(), true, ""};
    return {"", false, "GEARWRACK_DATA_DIR names " + folder.string() + ", which does not hold the game's data"};
  }
  if (HoldsGame(programFolder)) return {programFolder, false, ""};
  // An absolute installedData replaces programFolder in this join; a relative one is folded in, so
  // /opt/games with ../share/gearwrack gives /opt/share/gearwrack.
  const fs::path installed = (fs::path(programFolder) / installedData).lexically_normal();
  if (HoldsGame(installed)) return {installed.string(), true, ""};
  return {"", false,
          "cannot find the game's data beside " + programFolder + " or in " + installed.string() +
              " (GEARWRACK_DATA_DIR names another folder)"};
}

bool EnterGameDirectory(const std::string& installedData, std::string& error) {
  char* base = SDL_GetBasePath();  // the executable's folder, with a trailing slash
  if (!base) {
    error = std::string("cannot find the game's own folder: ") + SDL_GetError();
    return false;
  }
  // With its trailing slash, parent_path only strips that slash: /opt/game/ becomes /opt/game.
  const std::string programFolder = fs::path(base).parent_path().string();
  SDL_free(base);
  const char* overrideFolder = std::getenv("GEARWRACK_DATA_DIR");
  const GameDirectoryChoice choice =
      ChooseGameDirectory(overrideFolder ? overrideFolder : "", programFolder, installedData);
  if (choice.folder.empty()) {
    error = choice.error;
    return false;
  }
  std::error_code code;
  fs::current_path(choice.folder, code);
  if (code) {
    error = "cannot enter " + choice.folder + ": " + code.message();
    return false;
  }
  installedGameDirectory = choice.installed;
  return true;
}

std::string ConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }
std::string DataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
std::string CacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

std::string ChooseWritableFolder(bool installed, bool writable, const std::string& dataFolder) {
  // With no data folder known the answer is "." even for an installed or read-only game directory.
  if ((!installed && writable) || dataFolder.empty()) return ".";
  return dataFolder;
}

namespace {
std::optional<std::string> writableFolderInUse;
}  // namespace

void UseWritableFolder(const std::string& folder) { writableFolderInUse = folder; }

const std::string& WritableFolder() {
  // Tested on every call, ahead of the static, so an override wins even after the default was
  // decided; one set earlier also avoids creating the default folder.
  if (writableFolderInUse) return *writableFolderInUse;
  static const std::string folder = [] {
    const std::string chosen = ChooseWritableFolder(installedGameDirectory, access(".", W_OK) == 0, DataFolder());
    if (chosen != ".") {
      std::error_code code;
      fs::create_directories(chosen, code);
      if (code)
        std::fprintf(stderr, "Gearwrack cannot create %s (%s): scores and statistics will not be kept\n",
                     chosen.c_str(), code.message().c_str());
      else
        std::fprintf(stderr, "Gearwrack keeps high scores, statistics and crash reports in %s\n", chosen.c_str());
    }
    // Returned even if creating it failed; there is no fallback to ".".
    return chosen;
  }();
  return folder;
}

}  // namespace platform
