/*
 * Finds the folder the driver's shader cache would use, tests whether it can take writes, and if
 * not disables the cache through the environment. An empty reason means no objection, including
 * when the disk cannot be queried.
 */
#include "platform/driver_cache.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/user_folders.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The index Mesa maps is 1.3 MB; the rest is room for the entries of a start.
constexpr unsigned long long kBytesNeeded = 8ull << 20;

// The root is its own parent, which ends the climb there; a relative path with no existing part
// ends empty.
fs::path NearestExistingFolder(fs::path folder) {
  std::error_code code;
  while (!folder.empty() && !fs::exists(folder, code) && folder != folder.parent_path()) folder = folder.parent_path();
  return folder;
}

}  // namespace

std::string DriverCacheFolder() {
  if (const char* mesa = std::getenv("MESA_SHADER_CACHE_DIR"); mesa && mesa[0] != '\0')
    return std::string(mesa) + "/mesa_shader_cache";
  const std::string ours = CacheFolder();  // <cache base>/gearwrack
  return ours.empty() ? "" : fs::path(ours).parent_path().string() + "/mesa_shader_cache";
}

std::string WhyDriverCacheCannotWrite(const std::string& folder) {
  const fs::path existing = NearestExistingFolder(folder);
  if (existing.empty()) return {};
  if (access(existing.c_str(), W_OK) != 0) return existing.string() + " cannot be written: " + std::strerror(errno);
  struct statvfs disk {};
  if (statvfs(existing.c_str(), &disk) != 0) return {};
  // f_bavail counts the blocks open to unprivileged users, in units of f_frsize. With 7 MiB left
  // the message says 7168 KiB.
  const unsigned long long available = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
  if (available >= kBytesNeeded) return {};
  return existing.string() + " has only " + std::to_string(available / 1024) + " KiB free";
}

void TurnOffDriverCacheThatCannotWrite() {
  static bool looked = false;
  if (looked) return;
  looked = true;
  // Any non-empty value counts as the user's choice, even "false".
  if (const char* disabled = std::getenv("MESA_SHADER_CACHE_DISABLE"); disabled && disabled[0] != '\0') return;
  const std::string folder = DriverCacheFolder();
  if (folder.empty()) return;
  const std::string why = WhyDriverCacheCannotWrite(folder);
  if (why.empty()) return;
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  std::fprintf(stderr, "Gearwrack turns the driver's shader cache off for this run: %s\n", why.c_str());
}

}  // namespace platform
