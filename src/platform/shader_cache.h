// Translations of HLSL into GLSL kept on disk between runs, so a start with
// unchanged shaders skips shaderc and SPIRV-Cross.
//
// One file an entry, named by the SHA-256 of everything that decides the
// translation (the ShaderCompiler makes that key: source text, path, entry
// point, stage, the vertex outputs a pixel stage links to, the translators'
// versions and options). The file repeats the key and carries a SHA-256 of
// its payload; an entry that is missing, truncated, corrupt, made for another
// key or another stage, or whose fields are out of range (ShaderOutOfRange:
// the checksum shows damage, not forgery) is not used, and the shader is
// translated again and the entry rewritten. Entries are written to a temporary beside them and
// renamed into place, so a reader never sees half an entry, and several games
// may share the folder. A folder that cannot be created or written only costs
// the translation: nothing fails because of the cache.
//
// The folder sits beside the driver's own shader cache: under
// $MESA_SHADER_CACHE_DIR when set, else $XDG_CACHE_HOME (~/.cache when unset
// or relative), as "gearwrack/translated-shaders". Deleting it is safe.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/sha256.h"
#include "platform/shader_compiler.h"

namespace platform {

// How often this process used, translated and stored entries.
struct ShaderCacheCounts {
  int hits = 0;       // entries read and used
  int misses = 0;     // stages translated because no intact entry existed
  int writes = 0;     // entries stored
  int failedWrites = 0;
};

class ShaderCache {
 public:
  // An empty folder keeps nothing: every Load misses, every Store is skipped.
  explicit ShaderCache(std::string folder);

  // "<cache base>/gearwrack/translated-shaders" as the header says; empty
  // when no home folder is known.
  static std::string DefaultFolder();

  const std::string& Folder() const { return folder; }
  std::string EntryPath(const Sha256Digest& key) const;

  // True with the stored translation when an intact entry for key and stage exists.
  bool Load(const Sha256Digest& key, ShaderStage stage, CompiledShader& shader);
  // Creates the folder when needed and replaces the entry in one step.
  // False when it cannot; the first such failure of a process is named on
  // stderr.
  bool Store(const Sha256Digest& key, const CompiledShader& shader);

  // Totals of every ShaderCache of this process.
  static ShaderCacheCounts Counts();

 private:
  std::string folder;
};

// The bytes of an entry, and their reading: false for anything but an intact
// entry of this key and stage whose fields are in range (the reader checks
// every length against the bytes that remain).
std::string EncodeShaderCacheEntry(const Sha256Digest& key, const CompiledShader& shader);
bool DecodeShaderCacheEntry(std::span<const std::uint8_t> bytes, const Sha256Digest& key, ShaderStage stage,
                            CompiledShader& shader);

}  // namespace platform
