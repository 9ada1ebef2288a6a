// Immutable content read from files, kept once per GPU device and shared by
// every object that draws it (robots, trees, weapons, debris, smoke): a
// second load of a file costs a look-up and a stat instead of a read and new
// GPU objects. An entry is read again when its file's size or modification
// time changed, so a file rewritten on disk is never served stale.
//
// Entries live as long as the device; what a caller gets stays valid for as
// long as it holds it. Values are stored type-erased: each kind of content
// (textures, meshes) asks for its own type under its own key.
#pragma once

#include <cstdint>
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

 private:
  struct Stamp {
    uintmax_t size = 0;
    int64_t modified = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    Stamp stamp;
    std::shared_ptr<void> value;
  };
  static bool StampOf(const std::string& path, Stamp& stamp);
  std::shared_ptr<void> FindErased(const std::string& key, const std::string& path) const;

  std::map<std::string, Entry> entries;
};

}  // namespace gpu
