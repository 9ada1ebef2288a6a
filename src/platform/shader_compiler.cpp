/*
 * Turns HLSL entry points into GLSL together with a description of their inputs, outputs, uniform
 * blocks and textures. CompileProgram handles the vertex stage first, because the pixel inputs
 * take their locations from its outputs. For each stage, CompileStage reads the source, makes a
 * key and asks the ShaderCache; on a miss Translate runs shaderc to get SPIR-V, and GlslTranslator
 * uses SPIRV-Cross to reflect it, renumber it and write the GLSL. Only successful translations are
 * stored.
 */
#include "platform/shader_compiler.h"

#include <shaderc/shaderc.h>
#include <spirv_cross/spirv_cross_c.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <span>

#include "platform/file_bytes.h"
#include "platform/shader_cache.h"
#include "platform/shader_translation_key.h"

namespace platform {

// A GL program has one set of block bindings for both stages, while HLSL numbers registers per
// stage. Vertex blocks keep their register and pixel blocks follow after kConstantBufferSlots, so
// b0 of each stage can be bound at once; this holds while registers stay below
// kConstantBufferSlots.
int UniformBlockBinding(ShaderStage stage, int bufferRegister) {
  return stage == ShaderStage::Vertex ? bufferRegister : kConstantBufferSlots + bufferRegister;
}

// The other way round from the blocks: pixel textures keep their register as unit, and vertex
// textures come after kTextureSlots.
int TextureUnit(ShaderStage stage, int textureRegister) {
  return stage == ShaderStage::Pixel ? textureRegister : kTextureSlots + textureRegister;
}

// The comparison is exact and ParseSemantic stores names in upper case, so the name asked for must
// be in upper case too. The pointer leads into inputs and lasts only as long as that vector is
// unchanged.
const ShaderVarying* CompiledShader::FindInput(const std::string& semanticName, int semanticIndex) const {
  for (const ShaderVarying& input : inputs)
    if (input.semanticName == semanticName && input.semanticIndex == semanticIndex) return &input;
  return nullptr;
}

// Looks up by the HLSL register, not by the GL binding; null when the stage declares no block
// there.
const ShaderUniformBlock* CompiledShader::FindUniformBlock(int bufferRegister) const {
  for (const ShaderUniformBlock& block : uniformBlocks)
    if (block.bufferRegister == bufferRegister) return &block;
  return nullptr;
}

// At most one entry can match after a successful translation, as Textures refuses a register
// paired with two samplers.
const ShaderTexture* CompiledShader::FindTexture(int textureRegister) const {
  for (const ShaderTexture& texture : textures)
    if (texture.textureRegister == textureRegister) return &texture;
  return nullptr;
}

namespace {

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so a change of the system time cannot distort it.
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// ---- HLSL → SPIR-V --------------------------------------------------------

struct SpirvResult {
  bool ok = false;
  // May hold warnings even when ok is true.
  std::string message;
  // Stays empty unless ok is true.
  std::vector<SpvId> words;
};

// Runs shaderc once and copies everything needed out of its result before releasing it, so the
// returned value owns its data.
SpirvResult CompileToSpirv(shaderc_compiler* compiler, const std::vector<std::uint8_t>& source,
                           const std::string& path, const std::string& entryPoint, ShaderStage stage) {
  shaderc_compile_options_t options = shaderc_compile_options_initialize();
  shaderc_compile_options_set_source_language(options, shaderc_source_language_hlsl);
  shaderc_compile_options_set_target_env(options, shaderc_target_env_vulkan, shaderc_env_version_vulkan_1_0);
  // Makes the front end write each HLSL semantic into the SPIR-V as a decoration; Varyings reads
  // it back, and without it inputs could not be matched by semantic.
  shaderc_compile_options_set_hlsl_functionality1(options, true);
  // Bindings follow HLSL's register rules, and UniformBlocks and Textures later read them back as
  // register numbers.
  shaderc_compile_options_set_hlsl_io_mapping(options, true);
  // HLSL varyings have semantics but no location numbers, so the compiler assigns them; LinkInputs
  // later replaces those of a linked pixel shader.
  shaderc_compile_options_set_auto_map_locations(options, true);
  shaderc_compile_options_set_auto_bind_uniforms(options, true);
  shaderc_compile_options_set_optimization_level(options, shaderc_optimization_level_zero);

  const shaderc_shader_kind kind = stage == ShaderStage::Vertex ? shaderc_vertex_shader : shaderc_fragment_shader;
  shaderc_compilation_result_t compiled =
      shaderc_compile_into_spv(compiler, reinterpret_cast<const char*>(source.data()), source.size(), kind,
                               path.c_str(), entryPoint.c_str(), options);
  shaderc_compile_options_release(options);

  SpirvResult result;
  result.message = shaderc_result_get_error_message(compiled);
  // A missing entry point is only a warning to glslang; the stage would be
  // empty, so it counts as a failure here.
  const bool entryMissing = result.message.find("Entry point not found") != std::string::npos;
  result.ok = shaderc_result_get_compilation_status(compiled) == shaderc_compilation_status_success && !entryMissing;
  if (result.ok) {
    const auto* words = reinterpret_cast<const SpvId*>(shaderc_result_get_bytes(compiled));
    // The length is in bytes and a SPIR-V word has four, so 400 bytes give 100 words.
    result.words.assign(words, words + shaderc_result_get_length(compiled) / sizeof(SpvId));
  }
  // The message and the words belong to this result, so it may go only after both have been
  // copied.
  shaderc_result_release(compiled);
  return result;
}

// ---- SPIR-V → GLSL and reflection -----------------------------------------

// Splits "TEXCOORD1" into ("TEXCOORD", 1); the decoration is upper-cased
// already, but a lower-case source spelling is folded the same way.
void ParseSemantic(std::string semantic, ShaderVarying& varying) {
  std::transform(semantic.begin(), semantic.end(), semantic.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // Moves back over the trailing digits and ends at the index of the first one. TEXCOORD1 has 9
  // characters and stops at 8, giving name TEXCOORD and index 1; POSITION has no digits and gets
  // index 0. Empty text gives an empty name and index 0.
  std::size_t digits = semantic.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(semantic[digits - 1]))) --digits;
  varying.semanticName = semantic.substr(0, digits);
  varying.semanticIndex = digits < semantic.size() ? std::stoi(semantic.substr(digits)) : 0;
}

ShaderComponentType ComponentType(spvc_basetype type) {
  switch (type) {
    case SPVC_BASETYPE_FP32: return ShaderComponentType::Float;
    case SPVC_BASETYPE_INT32: return ShaderComponentType::Int;
    case SPVC_BASETYPE_UINT32: return ShaderComponentType::UInt;
    // Any other base type, such as a 16-bit or 64-bit one, is described as Other.
    default: return ShaderComponentType::Other;
  }
}

const char* StageSuffix(ShaderStage stage) { return stage == ShaderStage::Vertex ? "_Vertex" : "_Pixel"; }

// Always adds the index, so a plain TEXCOORD appears in messages as TEXCOORD0.
std::string SemanticText(const ShaderVarying& varying) {
  return varying.semanticName + std::to_string(varying.semanticIndex);
}

// One SPIRV-Cross run; errors raised through the context's callback land in
// `error`, and every step stops once one is set.
class GlslTranslator {
 public:
  GlslTranslator(ShaderStage shaderStage, const std::string& shaderPath) : stage(shaderStage), path(shaderPath) {
    spvc_context_create(&context);
    // The context keeps this object's address for the callback, so the translator must stay where
    // it was built; that is why copying is deleted below.
    spvc_context_set_error_callback(
        context, [](void* self, const char* text) { static_cast<GlslTranslator*>(self)->Fail(text); }, this);
  }
  // Also frees the compiler, the reflection lists and the strings handed out by the context, so
  // nothing pointing into them may outlive the translator.
  ~GlslTranslator() { spvc_context_destroy(context); }
  GlslTranslator(const GlslTranslator&) = delete;
  GlslTranslator& operator=(const GlslTranslator&) = delete;

  // Parses the words, reflects them into the shader, changes locations, bindings and names, and
  // writes the GLSL last, so that the text contains those changes. vertexOutputs is null for a
  // stage that is not linked to another; its inputs then keep their assigned locations.
  bool Translate(const std::vector<SpvId>& words, const std::vector<ShaderVarying>* vertexOutputs,
                 CompiledShader& shader) {
    spvc_parsed_ir ir = nullptr;
    if (spvc_context_parse_spirv(context, words.data(), words.size(), &ir) != SPVC_SUCCESS) return false;
    // The compiler takes over the parsed form, so ir is not used after this call.
    if (spvc_context_create_compiler(context, SPVC_BACKEND_GLSL, ir, SPVC_CAPTURE_MODE_TAKE_OWNERSHIP, &compiler) !=
        SPVC_SUCCESS)
      return false;
    // Samplers must be combined before Textures runs, since it lists the combined pairs.
    if (!SetOptions() || !CombineSamplers()) return false;
    spvc_resources resources = nullptr;
    if (spvc_compiler_create_shader_resources(compiler, &resources) != SPVC_SUCCESS) return false;
    // Each call appends to varyingIds: with two inputs and three outputs, entries 0 and 1 are the
    // inputs and 2 to 4 the outputs.
    shader.inputs = Varyings(resources, SPVC_RESOURCE_TYPE_STAGE_INPUT);
    shader.outputs = Varyings(resources, SPVC_RESOURCE_TYPE_STAGE_OUTPUT);
    if (vertexOutputs && !LinkInputs(*vertexOutputs, shader.inputs)) return false;
    shader.uniformBlocks = UniformBlocks(resources);
    shader.textures = Textures();
    // The same range check is made when a cache entry is decoded, so a shader that passes here is
    // not refused there for its ranges.
    if (const std::string why = ShaderOutOfRange(shader); !why.empty()) Fail(why);
    // Members and Textures report problems only through Fail and carry on, so their errors are
    // caught here, before any GLSL is made.
    if (!error.empty()) return false;
    const char* glsl = nullptr;
    if (spvc_compiler_compile(compiler, &glsl) != SPVC_SUCCESS) return false;
    // Copied, because the text belongs to the context and goes with it.
    shader.glsl = glsl;
    return true;
  }

  const std::string& Error() const { return error; }

 private:
  void Fail(const std::string& text) {
    // Only the first error is kept, so a later one that follows from it cannot hide the cause.
    if (error.empty()) error = path + ": " + text;
  }

  bool SetOptions() {
    spvc_compiler_options options = nullptr;
    if (spvc_compiler_create_compiler_options(compiler, &options) != SPVC_SUCCESS) return false;
    // Desktop GLSL 4.50 with OpenGL rather than Vulkan semantics, so the output has plain binding
    // numbers and no descriptor sets.
    spvc_compiler_options_set_uint(options, SPVC_COMPILER_OPTION_GLSL_VERSION, 450);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ES, SPVC_FALSE);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_VULKAN_SEMANTICS, SPVC_FALSE);
    return spvc_compiler_install_compiler_options(compiler, options) == SPVC_SUCCESS;
  }

  // GL samples through combined image-samplers; a texture read only with
  // Load gets a dummy sampler.
  bool CombineSamplers() {
    spvc_variable_id dummy = 0;
    // Has to come before the samplers are combined, as the combining step uses the dummy for
    // textures that have no sampler. The id stays 0 when no texture needs one.
    if (spvc_compiler_build_dummy_sampler_for_combined_images(compiler, &dummy) != SPVC_SUCCESS) return false;
    dummySampler = dummy;
    return spvc_compiler_build_combined_image_samplers(compiler) == SPVC_SUCCESS;
  }

  int Binding(spvc_variable_id id) const {
    // SPIRV-Cross answers 0 for a missing decoration, so an undecorated resource looks like
    // register 0.
    return static_cast<int>(spvc_compiler_get_decoration(compiler, id, SpvDecorationBinding));
  }

  // The span refers to memory of the context and owns nothing; a kind without resources gives an
  // empty span.
  static std::span<const spvc_reflected_resource> List(spvc_resources resources, spvc_resource_type kind) {
    const spvc_reflected_resource* list = nullptr;
    std::size_t count = 0;
    spvc_resources_get_resource_list_for_type(resources, kind, &list, &count);
    return {list, count};
  }

  std::vector<ShaderVarying> Varyings(spvc_resources resources, spvc_resource_type kind) {
    const std::span<const spvc_reflected_resource> list = List(resources, kind);
    std::vector<ShaderVarying> varyings;
    for (std::size_t i = 0; i < list.size(); ++i) {
      ShaderVarying varying;
      const char* semantic = spvc_compiler_get_decoration_string(compiler, list[i].id, SpvDecorationUserSemantic);
      // A varying without a semantic gets an empty name and index 0.
      ParseSemantic(semantic ? semantic : "", varying);
      varying.location = static_cast<int>(spvc_compiler_get_decoration(compiler, list[i].id, SpvDecorationLocation));
      const spvc_type type = spvc_compiler_get_type_handle(compiler, list[i].type_id);
      varying.componentType = ComponentType(spvc_type_get_basetype(type));
      // A float3 gives 3 and a scalar gives 1.
      varying.componentCount = static_cast<int>(spvc_type_get_vector_size(type));
      varyingIds.push_back(list[i].id);
      varyings.push_back(varying);
    }
    return varyings;
  }

  // Gives each pixel input the location of the vertex output with its
  // semantic. Inputs come first in varyingIds (they were reflected first).
  bool LinkInputs(const std::vector<ShaderVarying>& vertexOutputs, std::vector<ShaderVarying>& inputs) {
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      ShaderVarying& input = inputs[i];
      const auto match = std::find_if(vertexOutputs.begin(), vertexOutputs.end(), [&](const ShaderVarying& output) {
        return output.semanticName == input.semanticName && output.semanticIndex == input.semanticIndex;
      });
      // Only this direction is an error: a vertex output that no pixel input reads is accepted.
      if (match == vertexOutputs.end()) {
        Fail("pixel shader input " + SemanticText(input) + " is not written by the vertex shader");
        return false;
      }
      // The types must agree exactly, so a float3 input does not match a float4 output of the same
      // semantic.
      if (match->componentType != input.componentType || match->componentCount != input.componentCount) {
        Fail("pixel shader input " + SemanticText(input) + " does not have the type the vertex shader writes");
        return false;
      }
      // Both the description and the SPIR-V decoration are changed, so they stay in step. If the
      // vertex shader writes TEXCOORD1 at location 2 and the pixel shader was given location 0 for
      // it, both now say 2.
      input.location = match->location;
      spvc_compiler_set_decoration(compiler, varyingIds[i], SpvDecorationLocation,
                                   static_cast<unsigned>(input.location));
    }
    return true;
  }

  std::vector<ShaderUniformBlock> UniformBlocks(spvc_resources resources) {
    const std::span<const spvc_reflected_resource> list = List(resources, SPVC_RESOURCE_TYPE_UNIFORM_BUFFER);
    std::vector<ShaderUniformBlock> blocks;
    for (std::size_t i = 0; i < list.size(); ++i) {
      ShaderUniformBlock block;
      block.name = list[i].name;
      // Must be read before the binding decoration is overwritten below; afterwards a pixel block
      // would report its shifted binding as its register.
      block.bufferRegister = Binding(list[i].id);
      block.binding = UniformBlockBinding(stage, block.bufferRegister);
      const spvc_type type = spvc_compiler_get_type_handle(compiler, list[i].base_type_id);
      spvc_compiler_get_declared_struct_size(compiler, type, &block.size);
      // Uses the HLSL names, so it and block.name are read before the type is renamed for GLSL.
      block.members = Members(block.name, list[i].base_type_id, type);
      spvc_compiler_set_decoration(compiler, list[i].id, SpvDecorationBinding, static_cast<unsigned>(block.binding));
      // Same-named blocks in both stages must not meet at link time.
      spvc_compiler_set_name(compiler, list[i].base_type_id, (block.name + StageSuffix(stage)).c_str());
      blocks.push_back(block);
    }
    return blocks;
  }

  // Lists the members with their byte offsets in declaration order. An array whose layout would
  // differ is reported through Fail, and the loop still completes the list.
  std::vector<ShaderBlockMember> Members(const std::string& blockName, spvc_type_id typeId, spvc_type type) {
    std::vector<ShaderBlockMember> members(spvc_type_get_num_member_types(type));
    for (unsigned i = 0; i < members.size(); ++i) {
      members[i].name = spvc_compiler_get_member_name(compiler, typeId, i);
      unsigned offset = 0;
      spvc_compiler_type_struct_member_offset(compiler, type, i, &offset);
      members[i].offset = offset;
      // The last member is exempt, as nothing can follow it into its final register. For float
      // a[4] followed by float b, the array elements start at 0, 16, 32 and 48; HLSL puts b at 52,
      // while the translated layout puts it at 64.
      if (i + 1 < members.size() && IsArrayOfSmallElements(spvc_type_get_member_type(type, i)))
        Fail("cbuffer " + blockName + ": array " + members[i].name +
             " has elements smaller than 16 bytes and a member after it, which HLSL would pack into the"
             " array's last register; use float4 elements");
    }
    return members;
  }

  // HLSL lets a member start inside the last 16-byte element of such an
  // array; the translated layout cannot, so the offsets would silently differ.
  bool IsArrayOfSmallElements(spvc_type_id typeId) const {
    const spvc_type type = spvc_compiler_get_type_handle(compiler, typeId);
    if (spvc_type_get_num_array_dimensions(type) == 0) return false;
    // Bytes in one element: float2 gives 32 / 8 * 2 * 1 = 8 and is small, float4 gives 16 and is
    // not.
    const unsigned bytes = spvc_type_get_bit_width(type) / 8 * spvc_type_get_vector_size(type) * spvc_type_get_columns(type);
    return spvc_type_get_basetype(type) != SPVC_BASETYPE_STRUCT && bytes < 16;
  }

  // Describes each texture and sampler pair that the shader really uses and gives its combined
  // sampler the GL unit and the HLSL name. A texture paired with two samplers appears twice in the
  // list and is refused.
  std::vector<ShaderTexture> Textures() {
    const spvc_combined_image_sampler* combined = nullptr;
    std::size_t count = 0;
    spvc_compiler_get_combined_image_samplers(compiler, &combined, &count);
    std::vector<ShaderTexture> textures;
    for (std::size_t i = 0; i < count; ++i) {
      ShaderTexture texture;
      texture.name = spvc_compiler_get_name(compiler, combined[i].image_id);
      texture.textureRegister = Binding(combined[i].image_id);
      // -1 marks a texture that is read without a sampler.
      texture.samplerRegister = combined[i].sampler_id == dummySampler ? -1 : Binding(combined[i].sampler_id);
      // The unit follows from the texture's register alone; the sampler's register has no part in
      // it.
      texture.unit = TextureUnit(stage, texture.textureRegister);
      // One GL unit holds one texture with one sampler object.
      for (const ShaderTexture& other : textures)
        if (other.textureRegister == texture.textureRegister)
          Fail("texture " + texture.name + " is sampled with more than one sampler");
      // Set on the combined variable, because that is the one the GLSL declares.
      spvc_compiler_set_decoration(compiler, combined[i].combined_id, SpvDecorationBinding,
                                   static_cast<unsigned>(texture.unit));
      spvc_compiler_set_name(compiler, combined[i].combined_id, texture.name.c_str());
      textures.push_back(texture);
    }
    return textures;
  }

  ShaderStage stage;
  std::string path;
  // Owns everything that SPIRV-Cross hands out here, including the compiler below.
  spvc_context context = nullptr;
  spvc_compiler compiler = nullptr;
  // Compared with each pair's sampler in Textures; set by CombineSamplers.
  spvc_variable_id dummySampler = 0;
  std::vector<spvc_variable_id> varyingIds;
  // Empty means that no failure has been reported; some SPIRV-Cross calls may still have returned
  // a failure code.
  std::string error;
};

// Only the prefix counts, so ps_4_0 and ps_5_0 both give Pixel and the version has no effect. The
// stage is left alone when the prefix is unknown.
bool StageFromProfile(const std::string& profile, ShaderStage& stage) {
  if (profile.rfind("vs_", 0) == 0) {
    stage = ShaderStage::Vertex;
    return true;
  }
  if (profile.rfind("ps_", 0) == 0) {
    stage = ShaderStage::Pixel;
    return true;
  }
  return false;
}

}  // namespace

ShaderCompiler::ShaderCompiler() : ShaderCompiler(ShaderCache::DefaultFolder()) {}

ShaderCompiler::ShaderCompiler(std::string folder)
    : cacheFolder(std::move(folder)), compiler(shaderc_compiler_initialize()) {}

ShaderCompiler::~ShaderCompiler() { shaderc_compiler_release(compiler); }

ShaderCompileResult ShaderCompiler::Compile(const std::string& path, const std::string& entryPoint,
                                            const std::string& profile) {
  ShaderStage stage = ShaderStage::Vertex;
  if (!StageFromProfile(profile, stage)) {
    ShaderCompileResult result;
    result.message = path + ": unknown profile " + profile;
    return result;
  }
  // No vertex outputs are passed, so a pixel shader compiled alone keeps its assigned locations
  // and its inputs are not checked against a vertex shader.
  return CompileStage(path, entryPoint, stage, nullptr, ShaderCacheUse::ReadAndWrite);
}

ProgramCompileResult ShaderCompiler::CompileProgram(const std::string& vertexPath, const std::string& vertexEntry,
                                                    const std::string& pixelPath, const std::string& pixelEntry,
                                                    ShaderCacheUse cacheUse) {
  ProgramCompileResult result;
  ShaderCompileResult vertex = CompileStage(vertexPath, vertexEntry, ShaderStage::Vertex, nullptr, cacheUse);
  // The pixel stage is not tried without a vertex stage, since it needs the vertex outputs.
  if (vertex.status != ShaderCompileStatus::Success) {
    result.status = vertex.status;
    result.message = std::move(vertex.message);
    result.failedPath = vertexPath;
    return result;
  }
  ShaderCompileResult pixel =
      CompileStage(pixelPath, pixelEntry, ShaderStage::Pixel, &vertex.shader.outputs, cacheUse);
  // The vertex stage has succeeded by now, so the pixel stage decides the result for the whole
  // program.
  result.status = pixel.status;
  result.message = std::move(pixel.message);
  if (pixel.status != ShaderCompileStatus::Success) result.failedPath = pixelPath;
  // Moved only now, because the pixel compile above still read the vertex outputs through a
  // pointer.
  result.program.vertex = std::move(vertex.shader);
  result.program.pixel = std::move(pixel.shader);
  return result;
}

// Failed translations are not kept: their messages come from the translators.
ShaderCompileResult ShaderCompiler::CompileStage(const std::string& path, const std::string& entryPoint,
                                                 ShaderStage stage, const std::vector<ShaderVarying>* vertexOutputs,
                                                 ShaderCacheUse cacheUse) {
  ShaderCompileResult result;
  std::vector<std::uint8_t> source;
  std::string readError;
  // The source is read even when the cache has an entry, since its bytes are part of the key.
  if (!ReadFileBytes(path, source, readError)) {
    result.status = ShaderCompileStatus::MissingFile;
    return result;
  }
  ShaderCache cache(cacheFolder);
  // The vertex outputs go into the key, so one pixel shader linked to two different sets of
  // outputs gets two entries.
  const Sha256Digest key = ShaderTranslationKey(source, path, entryPoint, stage, vertexOutputs);
  // Any other cacheUse skips only this read: the shader is translated afresh and the result still
  // replaces the stored entry.
  if (cacheUse == ShaderCacheUse::ReadAndWrite && cache.Load(key, stage, result.shader)) {
    result.shader.fromCache = true;
    result.status = ShaderCompileStatus::Success;
    return result;
  }
  result = Translate(source, path, entryPoint, stage, vertexOutputs);
  // The result of Store is ignored, as the translation is usable whether or not it could be kept.
  if (result.status == ShaderCompileStatus::Success) cache.Store(key, result.shader);
  return result;
}

// Runs both translators and times each one. The status becomes Success only at the very end, so an
// early return leaves it at its initial value, with the message giving the reason.
ShaderCompileResult ShaderCompiler::Translate(const std::vector<std::uint8_t>& source, const std::string& path,
                                              const std::string& entryPoint, ShaderStage stage,
                                              const std::vector<ShaderVarying>* vertexOutputs) {
  ShaderCompileResult result;
  result.shader.stage = stage;

  const Clock::time_point hlslStart = Clock::now();
  SpirvResult spirv = CompileToSpirv(compiler, source, path, entryPoint, stage);
  result.shader.hlslMilliseconds = MillisecondsSince(hlslStart);
  if (!spirv.ok) {
    result.message = std::move(spirv.message);
    return result;
  }

  const Clock::time_point glslStart = Clock::now();
  GlslTranslator translator(stage, path);
  // May leave the shader partly filled on failure, so callers have to look at the status first.
  const bool translated = translator.Translate(spirv.words, vertexOutputs, result.shader);
  result.shader.glslMilliseconds = MillisecondsSince(glslStart);
  if (!translated) {
    // A failed call need not have raised an error through the callback, so a general message
    // stands in when there is none.
    result.message = translator.Error().empty() ? path + ": cannot translate to GLSL" : translator.Error();
    return result;
  }
  result.status = ShaderCompileStatus::Success;
  return result;
}

}  // namespace platform
