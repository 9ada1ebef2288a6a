/*
 * Holds the constant table from which every shader program is built, along with the order of
 * creation. Small arrays describe the constant buffers and samplers, and the rows of kSources
 * refer to them through spans, so programs with the same needs share one array. Lookup by id is
 * plain array indexing, which works only while the rows follow the enum; a compile-time check
 * enforces that. All of it has static storage, so the returned spans and references stay valid for
 * the whole run.
 */
#include "gfx/shader_programs.h"

#include "gfx/shader_constants.h"

namespace {

using platform::ShaderStage;
using Id = ShaderProgramId;

constexpr std::string_view kErrorFile = "ShaderErrors.txt";
// Only the particle row uses this file; the other rows share kErrorFile, where a later compile
// error replaces an earlier one.
constexpr std::string_view kParticleErrorFile = "shader-error.txt";

// Each stride is the last element's offset plus its size: 60 + 16 = 76 for models, 12 + 16 = 28
// for lines, 20 + 16 = 36 for particles and 12 + 8 = 20 for quads. A change to a layout must be
// matched here.
constexpr std::uint32_t kModelStride = 76;
constexpr std::uint32_t kLineStride = 28;
constexpr std::uint32_t kParticleStride = 36;
constexpr std::uint32_t kQuadStride = 20;

// The size comes from the struct itself, so a buffer grows with its struct without an edit to the
// table.
template <class Buffer>
constexpr ConstantBufferSlot Vertex(int slot) {
  return {ShaderStage::Vertex, slot, sizeof(Buffer)};
}
template <class Buffer>
constexpr ConstantBufferSlot Pixel(int slot) {
  return {ShaderStage::Pixel, slot, sizeof(Buffer)};
}

// In these lists the position is the index the draw code passes to Map and Fill, and the argument
// is the register slot within the stage. Reordering a list would send data to the wrong buffer.
constexpr ConstantBufferSlot kMatrixOnly[] = {Vertex<MatrixBuffer>(0)};
constexpr ConstantBufferSlot kSkinnedLit[] = {Vertex<SkinnedMatrixBuffer>(0), Pixel<LightingBuffer>(0)};
constexpr ConstantBufferSlot kStaticLit[] = {Vertex<MatrixBuffer>(0), Pixel<LightingBuffer>(0)};
// The second vertex buffer goes last, which keeps the lighting at index 1 as in the other lit
// lists.
constexpr ConstantBufferSlot kReflection[] = {Vertex<MatrixBuffer>(0), Pixel<LightingBuffer>(0),
                                              Vertex<ReflectionBuffer>(1)};
constexpr ConstantBufferSlot kShadow[] = {Vertex<ShadowMatrixBuffer>(0), Pixel<ShadowLightBuffer>(0)};
// Here index 1 is vertex slot 1 and index 2 is pixel slot 0, matching the two Fill calls of the
// fire program.
constexpr ConstantBufferSlot kFire[] = {Vertex<MatrixBuffer>(0), Vertex<NoiseBuffer>(1), Pixel<DistortionBuffer>(0)};
constexpr ConstantBufferSlot kPostProcess[] = {Vertex<MatrixBuffer>(0), Pixel<TintBuffer>(0)};
constexpr ConstantBufferSlot kHologram[] = {Vertex<SkinnedMatrixBuffer>(0), Pixel<HologramBuffer>(0)};

constexpr SamplerKind kWrap[] = {SamplerKind::LinearWrap};
// Sampler s0 wraps and s1 clamps, so swapping the entries would change how textures are addressed
// past their edges.
constexpr SamplerKind kWrapClamp[] = {SamplerKind::LinearWrap, SamplerKind::LinearClamp};
constexpr SamplerKind kSky[] = {SamplerKind::Anisotropic};

// Row n must describe the program whose enum value is n. An empty sampler list suits programs that
// sample nothing, and the number before the error file is the count of texture slots.
constexpr ShaderProgramSource kSources[] = {
    // Shares the static program's pixel stage, hence its texture slot.
    {Id::Basic, "BasicProgram", "VertexShader.vs", "Main", "PixelShader.ps", "Main", kModelLayout, kModelStride,
     kSkinnedLit, kWrap, 1, kErrorFile},
    {Id::Static, "StaticProgram", "VertexShaderStatic.vs", "Main", "PixelShader.ps", "Main", kModelLayout,
     kModelStride, kStaticLit, kWrap, 1, kErrorFile},
    {Id::Skybox, "SkyboxProgram", "Skybox.vs", "SkyboxVertex", "Skybox.ps", "main", kModelLayout, kModelStride,
     kMatrixOnly, kSky, 1, kErrorFile},
    {Id::DebugLine, "DebugLineProgram", "DebugVertex.vs", "main", "DebugPixel.ps", "main", kLineLayout, kLineStride,
     kMatrixOnly, {}, 0, kErrorFile},
    {Id::Particle, "ParticleProgram", "ParticleShader.vs", "ParticleVertexShader", "ParticleShader.ps",
     "ParticlePixelShader", kParticleLayout, kParticleStride, kMatrixOnly, kWrap, 1, kParticleErrorFile},
    {Id::Cel, "CelProgram", "AnimatiedCelShaderVertex.vs", "Main", "CelShaderPixel.ps", "Main", kModelLayout,
     kModelStride, kSkinnedLit, kWrap, 2, kErrorFile},
    {Id::Texture, "TextureProgram", "Texture.vs", "TextureVertexShader", "Texture.ps", "TexturePixelShader",
     kQuadLayout, kQuadStride, kMatrixOnly, kWrap, 1, kErrorFile},
    {Id::Reflection, "ReflectionProgram", "Reflection.vs", "ReflectionVertexShader", "Reflection.ps",
     "ReflectionPixelShader", kModelLayout, kModelStride, kReflection, kWrap, 0, kErrorFile},
    {Id::Outline, "OutlineProgram", "CelOutlineVertex.vs", "Main", "CelOutlinePixel.ps", "Main", kModelLayout,
     kModelStride, kSkinnedLit, kWrap, 0, kErrorFile},
    {Id::Depth, "DepthProgram", "Depth.vs", "DepthVertexShader", "Depth.ps", "DepthPixelShader", kModelLayout,
     kModelStride, kMatrixOnly, {}, 0, kErrorFile},
    {Id::Shadow, "ShadowProgram", "Shadows.vs", "ShadowVertexShader", "Shadow.ps", "ShadowPixelShader", kModelLayout,
     kModelStride, kShadow, kWrapClamp, 0, kErrorFile},
    {Id::Fire, "FireProgram", "Fire.vs", "FireVertexShader", "Fire.ps", "FirePixelShader", kQuadLayout, kQuadStride,
     kFire, kWrapClamp, 3, kErrorFile},
    {Id::PostProcess, "PostProcessProgram", "PostProcess.vs", "PostVertexShader", "PostProcess.ps", "PostPixelShader",
     kQuadLayout, kQuadStride, kPostProcess, kWrap, 2, kErrorFile},
    {Id::Hologram, "HologramProgram", "AnimatiedCelShaderVertex.vs", "Main", "HologramPixel.ps", "Main", kModelLayout,
     kModelStride, kHologram, kWrap, 1, kErrorFile},
    // The static and cel programs without the cut-out discard and the point
    // lights, for opaque textures while the point lights are dark.
    {Id::StaticOpaque, "StaticOpaqueProgram", "VertexShaderStatic.vs", "Main", "PixelShader.ps", "OpaqueMain",
     kModelLayout, kModelStride, kStaticLit, kWrap, 1, kErrorFile},
    {Id::CelOpaque, "CelOpaqueProgram", "AnimatiedCelShaderVertex.vs", "Main", "CelShaderPixel.ps", "OpaqueMain",
     kModelLayout, kModelStride, kSkinnedLit, kWrap, 2, kErrorFile},
};

// Every id must appear once, as this list alone decides which programs get created. It differs
// from the enum order: Cel has value 5 but is created second.
constexpr ShaderProgramId kCreationOrder[] = {
    Id::Basic,      Id::Cel,   Id::Outline, Id::Static, Id::Skybox,      Id::DebugLine, Id::Particle,
    Id::Texture,    Id::Reflection, Id::Depth, Id::Shadow, Id::Fire, Id::PostProcess, Id::Hologram,
    Id::StaticOpaque, Id::CelOpaque,
};

// Runs at compile time. If the Static and Skybox rows were swapped, row 1 would hold id 2 and the
// build would stop.
constexpr bool SourcesInIdOrder() {
  for (std::size_t i = 0; i < std::size(kSources); ++i)
    if (static_cast<std::size_t>(kSources[i].id) != i) return false;
  return true;
}
// A new program needs a row, a place in the creation order and both counts raised. The count does
// not detect an id listed twice.
static_assert(std::size(kSources) == 16 && std::size(kCreationOrder) == 16 && SourcesInIdOrder());

}  // namespace

std::span<const ShaderProgramSource> ShaderProgramSources() { return kSources; }

// No range check is made, so id must be one of the enumerators.
const ShaderProgramSource& GetShaderProgramSource(ShaderProgramId id) { return kSources[static_cast<int>(id)]; }

std::span<const ShaderProgramId> ShaderProgramCreationOrder() { return kCreationOrder; }
