// The content's fingerprint: "content.sha256" in the game's data folder,
// written by the build from every content file and shader source
// (tools/content/hash_content.cmake). A replay records it and is played
// only where it is the same.
#pragma once

#include <string>

#include "platform/sha256.h"

namespace replay {

inline constexpr const char* kContentHashFile = "content.sha256";

// Reads the fingerprint from path (64 hexadecimal digits, then an optional
// line feed); false with the reason when the file is missing or holds
// anything else.
bool ReadContentHash(const std::string& path, platform::Sha256Digest& digest, std::string& error);

}  // namespace replay
