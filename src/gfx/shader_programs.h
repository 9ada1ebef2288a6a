// The sixteen shader programs of the ShaderSet as data: source files and
// entry points, the vertex layout each one draws, its constant buffers and
// samplers in creation order, and the file a compile error is written to.
//
// Source files live in kShaderDirectory under the game directory (the
// working directory); the error files are written to the working
// directory itself. Everything here is constant and lives for the program.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/shader_compiler.h"

inline constexpr std::string_view kShaderDirectory = "shaders/";

// R32G32_FLOAT, R32G32B32_FLOAT, R32G32B32A32_FLOAT, R32G32B32A32_SINT.
enum class VertexAttributeFormat { Float2, Float3, Float4, Int4 };

// Per-vertex data in input slot 0, semantic index 0.
struct InputElement {
  std::string_view semantic;
  VertexAttributeFormat format;
  std::uint32_t offset;
};

// ModelVertex, 76 bytes.
inline constexpr InputElement kModelLayout[] = {
    {"POSITION", VertexAttributeFormat::Float3, 0}, {"NORMAL", VertexAttributeFormat::Float3, 12},
    {"TEXCOORD", VertexAttributeFormat::Float2, 24}, {"TANGENT", VertexAttributeFormat::Float3, 32},
    {"JOINTS", VertexAttributeFormat::Int4, 44},     {"WEIGHTS", VertexAttributeFormat::Float4, 60},
};
// Debug-line vertex, 28 bytes.
inline constexpr InputElement kLineLayout[] = {
    {"POSITION", VertexAttributeFormat::Float3, 0}, {"COLOR", VertexAttributeFormat::Float4, 12}};
// Particle vertex, 36 bytes.
inline constexpr InputElement kParticleLayout[] = {{"POSITION", VertexAttributeFormat::Float3, 0},
                                                   {"TEXCOORD", VertexAttributeFormat::Float2, 12},
                                                   {"COLOR", VertexAttributeFormat::Float4, 20}};
// Screen-quad and fire-billboard vertex, 20 bytes.
inline constexpr InputElement kQuadLayout[] = {{"POSITION", VertexAttributeFormat::Float3, 0},
                                               {"TEXCOORD", VertexAttributeFormat::Float2, 12}};

struct ConstantBufferSlot {
  platform::ShaderStage stage;
  int slot;
  std::uint32_t size;  // bytes; sizeof the matching struct of shader_constants.h
};

// Linear filtering with WRAP or CLAMP addressing; Anisotropic is the sky's
// (anisotropic filter, WRAP, maximum anisotropy 1, comparison NEVER).
enum class SamplerKind { LinearWrap, LinearClamp, Anisotropic };

enum class ShaderProgramId {
  Basic, Static, Skybox, DebugLine, Particle, Cel, Texture, Reflection,
  Outline, Depth, Shadow, Fire, PostProcess, Hologram, StaticOpaque, CelOpaque,
};

struct ShaderProgramSource {
  ShaderProgramId id;
  std::string_view name;
  std::string_view vertexFile, vertexEntry;
  std::string_view pixelFile, pixelEntry;
  std::span<const InputElement> layout;
  std::uint32_t vertexStride;
  std::span<const ConstantBufferSlot> constantBuffers;  // created in this order
  std::span<const SamplerKind> samplers;                 // pixel slots s0, s1, ...
  int pixelTextureSlots;                                 // t0 .. t(n-1) bound by the draws
  std::string_view errorFile;
};

// In ShaderSet declaration order (ShaderProgramId order).
std::span<const ShaderProgramSource> ShaderProgramSources();
const ShaderProgramSource& GetShaderProgramSource(ShaderProgramId id);

// The order in which the ShaderSet creates the programs; the sky cube
// texture is loaded between Reflection and Depth.
std::span<const ShaderProgramId> ShaderProgramCreationOrder();
