// Where the game finds its data and keeps the player's files.
//
// The game directory holds shaders/ and the generated content. In the build
// tree it is the executable's own folder; an installed game finds it where
// the install put it, given relative to the programs' folder (e.g.
// ../share/games/gearwrack from <prefix>/games), so a moved prefix still
// works. $GEARWRACK_DATA_DIR, when set, names it instead. EnterGameDirectory
// makes it the working directory, so every content path stays relative and
// the game starts the same from any folder.
//
// The player's folders follow the XDG base-directory rules: settings in
// $XDG_CONFIG_HOME/gearwrack (default ~/.config/gearwrack), written data in
// $XDG_DATA_HOME/gearwrack (default ~/.local/share/gearwrack), data that can
// be made again in $XDG_CACHE_HOME/gearwrack (default ~/.cache/gearwrack),
// beside the driver's shader cache. A relative
// XDG value is ignored, as the rules say. Main thread only.
#pragma once

#include <string>

namespace platform {

// The folder the game's data is in and whether it counts as installed (the
// player's files then go to the data folder). overrideFolder is
// $GEARWRACK_DATA_DIR (empty when unset; relative to the current folder),
// the only place tried when set; installedData is relative to
// programFolder, or absolute. Empty with a message when no place tried
// holds the game's shaders.
struct GameDirectoryChoice {
  std::string folder;
  bool installed = false;
  std::string error;
};
GameDirectoryChoice ChooseGameDirectory(const std::string& overrideFolder, const std::string& programFolder,
                                        const std::string& installedData);

// Chooses the game directory for this program (installedData as above) and
// enters it; false with a message when it cannot.
bool EnterGameDirectory(const std::string& installedData, std::string& error);

// Empty when no home folder is known.
std::string ConfigFolder();
std::string DataFolder();
std::string CacheFolder();

// The folder the game writes high scores, statistics, crash reports and
// shader error files into: "." (the game directory, as a copy in the build
// tree or an unpacked folder expects) unless the game directory is an
// installed one or cannot be written; then the data folder, created here,
// and named once on stderr. Decided at the first call.
const std::string& WritableFolder();
// From now on WritableFolder() is folder: a replay played back keeps the
// scores and statistics of its run apart from the player's.
void UseWritableFolder(const std::string& folder);

// The rule itself, for a game directory that is installed or not and is
// writable or not.
std::string ChooseWritableFolder(bool installed, bool writable, const std::string& dataFolder);

}  // namespace platform
