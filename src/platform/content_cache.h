// Immutable content read from files, kept once per owner (a GPU device for
// meshes and textures) and shared by every object that draws it (robots,
// trees, weapons, debris, smoke): a second load of a file costs a look-up
// and a stat instead of a read and new GPU objects. An entry is read again
// when its file's size or modification time changed, so a file rewritten
// on disk is never served stale. A file modified less than a second
// before it was read is read again at every load until it is older: a
// rewrite within the file system's timestamp granularity could otherwise
// keep both the size and the time.
//
// Entries live as long as the cache or until Clear; what a caller gets
// stays valid for as long as it holds it. Values are stored type-erased:
// each kind of content (textures, meshes) asks for its own type under its
// own key. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace gpu {

class ContentCache {
 public:
  // The entry stored under key for the file at path as it is now, or null.
  template <class T>
  std::shared_ptr<T> Find(const std::string& key, const std::string& path) const {
    return std::static_pointer_cast<T>(FindErased(key, path));
  }
  // Stores value under key, stamped with the file at path as it is now
  // (nothing is stored when the file cannot be stat'ed).
  void Store(const std::string& key, const std::string& path, std::shared_ptr<void> value);
  // Drops every entry: later loads read their files again.
  void Clear() { entries.clear(); }

 private:
  using FileTime = std::filesystem::file_time_type;
  struct Stamp {
    uintmax_t size = 0;
    FileTime modified;
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    Stamp stamp;
    FileTime stored;
    std::shared_ptr<void> value;
  };
  static constexpr std::chrono::seconds kRacyWindow{1};

  static bool StampOf(const std::string& path, Stamp& stamp);
  std::shared_ptr<void> FindErased(const std::string& key, const std::string& path) const;

  std::map<std::string, Entry> entries;
};

}  // namespace gpu
