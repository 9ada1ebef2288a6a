// Where the game finds its data and keeps the player's files.
//
// The game directory holds shaders/ and the generated content. In the build
// tree it is the executable's own folder; an installed game (the executable
// in <prefix>/bin) finds it in <prefix>/share/gearwrack. EnterGameDirectory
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

// False with a message when neither place holds the game's shaders.
bool EnterGameDirectory(std::string& error);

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

// The rule itself, for a game directory that is installed or not and is
// writable or not.
std::string ChooseWritableFolder(bool installed, bool writable, const std::string& dataFolder);

}  // namespace platform
