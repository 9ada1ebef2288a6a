/*
 * Keeps one process-wide list of failed file opens, without a lock; the reference from
 * MissingFiles shows later reports and clearing too.
 */
#include "platform/missing_files.h"

namespace platform {
namespace {
std::vector<std::string> missing;
}

void ReportMissingFile(const std::string& path) { missing.push_back(path); }
void ReportUnreadableFile(const std::string& path, const std::string& why) {
  missing.push_back(path + " (" + why + ")");
}
const std::vector<std::string>& MissingFiles() { return missing; }
void ForgetMissingFiles() { missing.clear(); }

}  // namespace platform
