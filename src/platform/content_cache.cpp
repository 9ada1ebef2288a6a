/*
 * Serves a stored value only while its file still has the size and modification time recorded by
 * Store; a file that cannot be examined counts as a miss.
 */
#include "platform/content_cache.h"

namespace gpu {

bool ContentCache::StampOf(const std::string& path, Stamp& stamp) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return false;
  const FileTime modified = std::filesystem::last_write_time(path, error);
  if (error) return false;
  stamp = {size, modified};
  return true;
}

std::shared_ptr<void> ContentCache::FindErased(const std::string& key, const std::string& path) const {
  const auto found = entries.find(key);
  if (found == entries.end()) return nullptr;
  const Entry& entry = found->second;
  Stamp now;
  if (!StampOf(path, now) || !(entry.stamp == now)) return nullptr;
  // Modified at 10.0 s and stored at 10.4 s is refused, since 11.0 > 10.4; stored at 11.0 s it is
  // served.
  if (entry.stamp.modified + kRacyWindow > entry.stored) return nullptr;
  return entry.value;
}

void ContentCache::Store(const std::string& key, const std::string& path, std::shared_ptr<void> value) {
  Stamp now;
  if (StampOf(path, now)) entries[key] = {now, FileTime::clock::now(), std::move(value)};
}

}  // namespace gpu
