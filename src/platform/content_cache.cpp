#include "platform/content_cache.h"

#include <filesystem>

namespace gpu {

bool ContentCache::StampOf(const std::string& path, Stamp& stamp) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return false;
  const auto modified = std::filesystem::last_write_time(path, error);
  if (error) return false;
  stamp = {size, static_cast<int64_t>(modified.time_since_epoch().count())};
  return true;
}

std::shared_ptr<void> ContentCache::FindErased(const std::string& key, const std::string& path) const {
  const auto found = entries.find(key);
  Stamp now;
  if (found == entries.end() || !StampOf(path, now) || !(found->second.stamp == now)) return nullptr;
  return found->second.value;
}

void ContentCache::Store(const std::string& key, const std::string& path, std::shared_ptr<void> value) {
  Stamp now;
  if (StampOf(path, now)) entries[key] = {now, std::move(value)};
}

}  // namespace gpu
