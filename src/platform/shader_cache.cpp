/*
 * Keeps translated shaders as files and counts how that goes for the whole process. Load reads a
 * file with a size limit and leaves its checking to DecodeShaderCacheEntry; Store writes the
 * encoded entry to a temporary and renames it over the final path. Failures end as a false result
 * and a count, never as an exception of their own.
 */
#include "platform/shader_cache.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/file_bytes.h"
#include "platform/user_folders.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "translated-shaders";
// 4 << 20 is 4,194,304 bytes.
constexpr long kLargestEntry = 4 << 20;  // far above any shader; a bigger file is not an entry

ShaderCacheCounts counts;

// Reads at most kLargestEntry bytes; false for a missing, unreadable or larger file.
bool ReadEntry(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  // One byte more than the limit is asked for: reading 4,194,305 bytes shows that the file is too
  // large without asking for its size.
  bytes.resize(kLargestEntry + 1);
  const std::size_t size = std::fread(bytes.data(), 1, bytes.size(), file);
  const bool read = !std::ferror(file) && size <= static_cast<std::size_t>(kLargestEntry);
  std::fclose(file);
  bytes.resize(read ? size : 0);
  return read;
}

void ReportWriteFailure(const std::string& reason) {
  // The count is compared before it is raised, so only the first failure passes on to the message.
  if (counts.failedWrites++ > 0) return;
  std::fprintf(stderr, "Gearwrack cannot keep its translated shaders (%s); they are translated at each start\n",
               reason.c_str());
}

}  // namespace

ShaderCache::ShaderCache(std::string cacheFolder) : folder(std::move(cacheFolder)) {}

std::string ShaderCache::DefaultFolder() {
  // A variable set to an empty string counts as unset.
  if (const char* mesa = std::getenv("MESA_SHADER_CACHE_DIR"); mesa && mesa[0] != '\0')
    return std::string(mesa) + "/gearwrack/" + kFolderName;
  const std::string base = CacheFolder();  // ends in /gearwrack
  return base.empty() ? "" : base + "/" + kFolderName;
}

std::string ShaderCache::EntryPath(const Sha256Digest& key) const { return folder + "/" + HexText(key) + ".shader"; }

bool ShaderCache::Load(const Sha256Digest& key, ShaderStage stage, CompiledShader& shader) {
  std::vector<std::uint8_t> bytes;
  // The steps run from left to right and stop at the first failure, so each failed Load counts as
  // exactly one miss.
  if (folder.empty() || !ReadEntry(EntryPath(key), bytes) || !DecodeShaderCacheEntry(bytes, key, stage, shader)) {
    ++counts.misses;
    return false;
  }
  ++counts.hits;
  return true;
}

bool ShaderCache::Store(const Sha256Digest& key, const CompiledShader& shader) {
  if (folder.empty()) return false;
  std::error_code code;
  // A folder that already exists is not an error here.
  fs::create_directories(folder, code);
  if (code) {
    ReportWriteFailure("cannot create " + folder + ": " + code.message());
    return false;
  }
  // Unique per process and entry, so games sharing the folder never write
  // into each other's temporary.
  const std::string path = EntryPath(key);
  const std::string temporary = path + "." + std::to_string(getpid()) + ".tmp";
  const std::string bytes = EncodeShaderCacheEntry(key, shader);
  std::string error;
  if (!WriteFileBytes(temporary, bytes, error)) {
    std::remove(temporary.c_str());
    ReportWriteFailure(error);
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved at once, because the remove below may overwrite errno.
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    ReportWriteFailure("cannot rename into " + path + ": " + reason);
    return false;
  }
  ++counts.writes;
  return true;
}

ShaderCacheCounts ShaderCache::Counts() { return counts; }

}  // namespace platform
