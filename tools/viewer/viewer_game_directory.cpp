/*
 * Moves the whole process into the game directory, so that relative opens made later resolve
 * there. The caller's paths are rewritten in place first, while the old working directory still
 * gives them their meaning.
 */
#include "viewer_game_directory.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path DefaultGameDirectory() {
  std::error_code failed;
  const fs::path tool = fs::read_symlink("/proc/self/exe", failed);
  if (!failed) {
    // A tool at /opt/gw/bin/gearwrack-view looks in /opt/gw/game.
    const fs::path beside = tool.parent_path().parent_path() / "game";
    if (fs::is_directory(beside / "shaders", failed)) return beside;
  }
  return fs::current_path(failed);
}

}  // namespace

bool EnterGameDirectory(const std::string& requested, std::vector<std::string*> paths, std::string& error) {
  std::error_code failed;
  // Empty stays empty, since an empty clip path stands for the bind pose.
  for (std::string* path : paths)
    if (!path->empty()) *path = fs::absolute(*path, failed).string();
  const fs::path directory = requested.empty() ? DefaultGameDirectory() : fs::path(requested);
  if (!fs::is_directory(directory / "shaders", failed)) {
    error = "no shaders/ folder in the game directory '" + directory.string() + "' (give it with --game-dir)";
    return false;
  }
  fs::current_path(directory, failed);
  if (failed) {
    error = "cannot enter '" + directory.string() + "': " + failed.message();
    return false;
  }
  return true;
}
