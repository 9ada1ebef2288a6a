// The cache key of one stage's translation: a SHA-256 over everything that
// decides its GLSL and reflection. The compiler resolves no #include, so the
// source text is the whole input; there are no defines. The translators'
// options are fixed in shader_compiler.cpp and stand here as one revision
// number, which changes with them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sha256.h"
#include "platform/shader_compiler.h"

namespace platform {

// vertexOutputs: the outputs a pixel stage's inputs link to (null for a
// vertex stage); their locations end up in the pixel stage's text.
Sha256Digest ShaderTranslationKey(const std::vector<std::uint8_t>& source, const std::string& path,
                                  const std::string& entryPoint, ShaderStage stage,
                                  const std::vector<ShaderVarying>* vertexOutputs);

}  // namespace platform
