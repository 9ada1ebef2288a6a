// One part of the content generator: a named function that writes its share
// of the inventory under the game directory. Parts register themselves with
// a static ContentPart object and run in name order, so the output does not
// depend on link order.
#pragma once

#include <filesystem>
#include <string>

using ContentWriter = bool (*)(const std::filesystem::path& gameDir);

struct ContentPart {
  ContentPart(const char* name, ContentWriter writer);
};

// Writes bytes to gameDir/relativePath, creating folders; leaves an identical
// file untouched so its timestamp does not trigger later build steps.
bool WriteContentFile(const std::filesystem::path& gameDir, const std::string& relativePath, const void* bytes,
                      std::size_t size);
