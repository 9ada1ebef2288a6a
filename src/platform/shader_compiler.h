// HLSL shader files compiled to GLSL 450 for the OpenGL device, with the
// reflection a GL program needs to stand in for Direct3D's input layouts,
// constant-buffer slots, texture slots and sampler slots.
//
// Path: HLSL → SPIR-V (shaderc, Vulkan 1.0 rules, HLSL semantics kept as
// decorations, optimisation off so names survive) → GLSL 450 (SPIRV-Cross).
// Translations are kept on disk (platform/shader_cache.h) and read back while
// nothing that decides them has changed. Pure CPU work: nothing here touches GL. The GPU device layer turns a
// CompiledProgram into a GL program object:
//
//   - glShaderSource/glCompileShader the two `glsl` texts, link them.
//   - Vertex attributes: for each input-layout element, find the vertex
//     input with the same semantic (FindInput) and feed that `location`; an
//     element the shader does not read has no input and is left disabled.
//     Int inputs (componentType Int) need glVertexArrayAttribIFormat.
//   - Constant buffers: D3D's per-stage slot bN is GL uniform-buffer binding
//     UniformBlockBinding(stage, N); bind a buffer of at least `size` bytes.
//   - Textures: D3D's per-stage slot tN is GL texture unit TextureUnit(stage,
//     N). Samplers: D3D's sampler slot sM applies to every texture entry
//     whose samplerRegister is M: glBindSampler(entry.unit, samplerM).
//     Entries read only with Load have samplerRegister -1 and need none.
//   - Pixel-shader inputs already carry the locations of the vertex-shader
//     outputs with the same semantic (GL links stages by location, D3D by
//     semantic), and each stage's uniform blocks are named per stage, so the
//     two texts link as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct shaderc_compiler;

namespace platform {

enum class ShaderStage { Vertex, Pixel };

// D3D gives each stage its own register set; a GL program has one namespace.
// Vertex bN → binding N, pixel bN → binding 14 + N (14 slots a stage, as in
// D3D 11); pixel tN → unit N, vertex tN → unit 16 + N. Sampler slots
// s0–s15 hold the device's sampler objects.
constexpr int kConstantBufferSlots = 14;
constexpr int kTextureSlots = 16;
constexpr int kSamplerSlots = 16;
int UniformBlockBinding(ShaderStage stage, int bufferRegister);
int TextureUnit(ShaderStage stage, int textureRegister);

enum class ShaderComponentType { Float, Int, UInt, Other };

// One stage input or output with its HLSL semantic, upper-cased and split
// into name and index ("TEXCOORD1" → "TEXCOORD", 1; "COLOR" → "COLOR", 0).
// System values that are GL built-ins (SV_Position, SV_VertexID...) are not
// listed; SV_Target is, as the pixel output at location 0.
struct ShaderVarying {
  std::string semanticName;
  int semanticIndex = 0;
  int location = 0;
  ShaderComponentType componentType = ShaderComponentType::Float;
  int componentCount = 4;
};

struct ShaderBlockMember {
  std::string name;
  std::size_t offset = 0;  // bytes from the start of the block
};

// One HLSL cbuffer.
struct ShaderUniformBlock {
  std::string name;        // the cbuffer's HLSL name, e.g. "MatrixBuffer"
  int bufferRegister = 0;  // bN
  int binding = 0;         // UniformBlockBinding(stage, bufferRegister)
  std::size_t size = 0;    // declared size in bytes (std140, equal to HLSL's
                           // packing for the blocks this compiler accepts)
  std::vector<ShaderBlockMember> members;  // in declaration order
};

// One texture as GL sees it: a combined image and sampler.
struct ShaderTexture {
  std::string name;         // the texture's HLSL name
  int textureRegister = 0;  // tN
  int samplerRegister = 0;  // sM it is sampled with; -1 when only Load reads it
  int unit = 0;             // TextureUnit(stage, textureRegister)
};

struct CompiledShader {
  ShaderStage stage = ShaderStage::Vertex;
  std::string glsl;  // GLSL 450 core source with explicit locations and bindings
  std::vector<ShaderVarying> inputs;
  std::vector<ShaderVarying> outputs;
  std::vector<ShaderUniformBlock> uniformBlocks;
  std::vector<ShaderTexture> textures;
  double hlslMilliseconds = 0;  // HLSL → SPIR-V
  double glslMilliseconds = 0;  // SPIR-V → GLSL with reflection
  bool fromCache = false;       // read from the translation cache (both times 0)

  // Null when the stage has no such input / uniform block.
  const ShaderVarying* FindInput(const std::string& semanticName, int semanticIndex = 0) const;
  const ShaderUniformBlock* FindUniformBlock(int bufferRegister) const;
  const ShaderTexture* FindTexture(int textureRegister) const;
};

// Why the GPU layer could not use this translation as it is: a register,
// binding or unit outside the stage's slots, a component count outside 1–4,
// a member starting past its block, a negative location or semantic index,
// a string holding NUL. Empty when every field is in range. Translations
// and cache entries that are out of range are refused.
std::string ShaderOutOfRange(const CompiledShader& shader);

enum class ShaderCompileStatus {
  Success,
  MissingFile,  // the source could not be read; message stays empty
  Failed,       // message holds the compiler's text, e.g. "x.ps:6: error: ..."
};

struct ShaderCompileResult {
  ShaderCompileStatus status = ShaderCompileStatus::Failed;
  std::string message;
  CompiledShader shader;
};

struct CompiledProgram {
  CompiledShader vertex;
  CompiledShader pixel;

  bool FromCache() const { return vertex.fromCache || pixel.fromCache; }
};

// ReadAndWrite uses intact cache entries and stores new translations;
// Refresh translates anyway and replaces the entries (for a cached program
// the GL driver refused).
enum class ShaderCacheUse { ReadAndWrite, Refresh };

struct ProgramCompileResult {
  ShaderCompileStatus status = ShaderCompileStatus::Failed;
  std::string message;     // of the stage that failed
  std::string failedPath;  // the source file of that stage
  CompiledProgram program;
};

// Holds one shaderc compiler; reuse it for every file (the first use in a
// process costs tens of milliseconds). Not thread-safe.
class ShaderCompiler {
 public:
  // Keeps translations in ShaderCache::DefaultFolder().
  ShaderCompiler();
  // Keeps them in cacheFolder; an empty one keeps none.
  explicit ShaderCompiler(std::string cacheFolder);
  ~ShaderCompiler();
  ShaderCompiler(const ShaderCompiler&) = delete;
  ShaderCompiler& operator=(const ShaderCompiler&) = delete;

  // Compiles one stage. profile is "vs_5_0" or "ps_5_0" (any vs_* / ps_*
  // selects the stage). path is opened as given, relative to the working
  // directory, and names the file in messages. A missing entry point fails.
  ShaderCompileResult Compile(const std::string& path, const std::string& entryPoint,
                              const std::string& profile);

  // The vertex stage, then the pixel stage; stops at the first failure. The
  // pixel inputs take the locations of the vertex outputs of the same
  // semantic; a pixel input the vertex stage does not write, or writes with
  // another type, fails with a message.
  ProgramCompileResult CompileProgram(const std::string& vertexPath, const std::string& vertexEntry,
                                      const std::string& pixelPath, const std::string& pixelEntry,
                                      ShaderCacheUse cacheUse = ShaderCacheUse::ReadAndWrite);

  const std::string& CacheFolder() const { return cacheFolder; }

 private:
  ShaderCompileResult CompileStage(const std::string& path, const std::string& entryPoint, ShaderStage stage,
                                   const std::vector<ShaderVarying>* vertexOutputs, ShaderCacheUse cacheUse);
  ShaderCompileResult Translate(const std::vector<std::uint8_t>& source, const std::string& path,
                                const std::string& entryPoint, ShaderStage stage,
                                const std::vector<ShaderVarying>* vertexOutputs);

  std::string cacheFolder;
  shaderc_compiler* compiler = nullptr;
};

}  // namespace platform
