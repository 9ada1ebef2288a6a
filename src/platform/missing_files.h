// Every content file the game tried to open and could not, in the order of
// the attempts: files that are missing, and files that exist but cannot be
// read (a truncated mesh, a forged image, a folder where a file should be).
// A complete game directory leaves the list empty; tests and scripts read it
// to prove that. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Entries are the path of a missing file, or "<path> (<why>)" for one that
// cannot be read.
void ReportMissingFile(const std::string& path);
void ReportUnreadableFile(const std::string& path, const std::string& why);
const std::vector<std::string>& MissingFiles();
void ForgetMissingFiles();

}  // namespace platform
