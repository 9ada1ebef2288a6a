// The ranges the GPU layer relies on when it turns a translation into a GL
// program: it indexes its sampler table by sampler register, binds units
// and uniform-block bindings as given and feeds attribute locations, so a
// value outside them would crash the game or bind the wrong thing. Both a
// fresh translation and a cache entry pass through here; the cache's
// checksum only tells a damaged file from an intact one, not a forged one.
#include <string_view>

#include "platform/shader_compiler.h"

namespace platform {
namespace {

bool HoldsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

std::string VaryingOutOfRange(const ShaderVarying& varying) {
  const std::string name = "varying " + varying.semanticName + std::to_string(varying.semanticIndex);
  if (HoldsNul(varying.semanticName)) return "a varying's semantic holds a NUL";
  if (varying.semanticIndex < 0) return name + " has a negative semantic index";
  if (varying.location < 0) return name + " has a negative location";
  if (varying.componentCount < 1 || varying.componentCount > 4)
    return name + " has " + std::to_string(varying.componentCount) + " components, not 1 to 4";
  return {};
}

std::string BlockOutOfRange(const ShaderUniformBlock& block, ShaderStage stage) {
  if (HoldsNul(block.name)) return "a cbuffer's name holds a NUL";
  const std::string name = "cbuffer " + block.name;
  if (block.bufferRegister < 0 || block.bufferRegister >= kConstantBufferSlots)
    return name + " uses a register outside b0 to b13";
  if (block.binding != UniformBlockBinding(stage, block.bufferRegister))
    return name + " is not at the binding of its register";
  for (const ShaderBlockMember& member : block.members) {
    if (HoldsNul(member.name)) return name + ": a member's name holds a NUL";
    if (member.offset >= block.size) return name + ": member " + member.name + " starts past the block's end";
  }
  return {};
}

std::string TextureOutOfRange(const ShaderTexture& texture, ShaderStage stage) {
  if (HoldsNul(texture.name)) return "a texture's name holds a NUL";
  const std::string name = "texture " + texture.name;
  if (texture.textureRegister < 0 || texture.textureRegister >= kTextureSlots)
    return name + " uses a register outside t0 to t15";
  if (texture.samplerRegister < -1 || texture.samplerRegister >= kSamplerSlots)
    return name + " is sampled with a register outside s0 to s15";
  if (texture.unit != TextureUnit(stage, texture.textureRegister)) return name + " is not at the unit of its register";
  return {};
}

}  // namespace

std::string ShaderOutOfRange(const CompiledShader& shader) {
  if (HoldsNul(shader.glsl)) return "the GLSL text holds a NUL";
  std::string why;
  for (const std::vector<ShaderVarying>* varyings : {&shader.inputs, &shader.outputs})
    for (const ShaderVarying& varying : *varyings)
      if (why = VaryingOutOfRange(varying); !why.empty()) return why;
  for (const ShaderUniformBlock& block : shader.uniformBlocks)
    if (why = BlockOutOfRange(block, shader.stage); !why.empty()) return why;
  for (const ShaderTexture& texture : shader.textures)
    if (why = TextureOutOfRange(texture, shader.stage); !why.empty()) return why;
  return {};
}

}  // namespace platform
