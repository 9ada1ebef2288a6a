#include "platform/shader_translation_key.h"

#include <glslang/build_info.h>
#include <spirv-tools/libspirv.h>
#include <spirv_cross/spirv_cross_c.h>

namespace platform {
namespace {

// Raise whenever a change to shader_compiler.cpp can change the text or the
// reflection it makes from the same source (options, renames, bindings).
constexpr int kTranslationRevision = 1;

// Each piece with its length first, so no two different inputs feed the
// same bytes.
void Feed(Sha256& hash, std::string_view piece) {
  const std::uint64_t size = piece.size();
  hash.Update({reinterpret_cast<const std::uint8_t*>(&size), sizeof size});
  hash.Update(piece);
}

std::string TranslatorVersions() {
  unsigned major = 0, minor = 0, patch = 0;
  spvc_get_version(&major, &minor, &patch);
  return "revision " + std::to_string(kTranslationRevision) + "; glslang " + std::to_string(GLSLANG_VERSION_MAJOR) +
         "." + std::to_string(GLSLANG_VERSION_MINOR) + "." + std::to_string(GLSLANG_VERSION_PATCH) +
         GLSLANG_VERSION_FLAVOR + "; " + spvSoftwareVersionDetailsString() + "; SPIRV-Cross C API " +
         std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch) + " " +
         spvc_get_commit_revision_and_timestamp();
}

}  // namespace

Sha256Digest ShaderTranslationKey(const std::vector<std::uint8_t>& source, const std::string& path,
                                  const std::string& entryPoint, ShaderStage stage,
                                  const std::vector<ShaderVarying>* vertexOutputs) {
  static const std::string versions = TranslatorVersions();
  Sha256 hash;
  Feed(hash, versions);
  Feed(hash, {reinterpret_cast<const char*>(source.data()), source.size()});
  Feed(hash, path);
  Feed(hash, entryPoint);
  Feed(hash, stage == ShaderStage::Vertex ? "vertex" : "pixel");
  if (vertexOutputs)
    for (const ShaderVarying& output : *vertexOutputs)
      Feed(hash, output.semanticName + " " + std::to_string(output.semanticIndex) + " " +
                     std::to_string(output.location) + " " + std::to_string(static_cast<int>(output.componentType)) +
                     " " + std::to_string(output.componentCount));
  return hash.Finish();
}

}  // namespace platform
