// Every content file the game tried to open and could not, in the order of
// the attempts. A complete game directory leaves the list empty; tests and
// scripts read it to prove that. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace platform {

void ReportMissingFile(const std::string& path);
const std::vector<std::string>& MissingFiles();
void ForgetMissingFiles();

}  // namespace platform
