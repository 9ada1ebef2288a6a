// The game's HLSL files against the program table and the constant-buffer
// structs: every stage compiles, reads only what its vertex layout offers,
// declares its cbuffers at the tabled slots, sizes and byte offsets, and
// samples its textures with the tabled samplers; then every program links
// in a real GL 4.5 context with the bindings the table promises.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "gfx/shader_constants.h"
#include "gfx/shader_programs.h"
#include "platform/shader_compiler.h"
#include "platform/xmath.h"

namespace {

using platform::CompiledShader;
using platform::ShaderStage;

// Compiled once for the whole file.
const std::map<ShaderProgramId, platform::ProgramCompileResult>& CompiledPrograms() {
  // The lambda runs on the first call, and the static keeps its map for the rest of the process,
  // so the tests share one set of compile results. A failed compile is stored like a good one; its
  // status and message are read by the first test, not here.
  static const auto programs = [] {
    platform::ShaderCompiler compiler;
    std::map<ShaderProgramId, platform::ProgramCompileResult> compiled;
    for (const ShaderProgramSource& source : ShaderProgramSources()) {
      const std::string folder(kShaderDirectory);
      // Folder and file name are joined with no separator added between them, so the slash has to
      // come from one of the two strings. The program id is the key, so a second table entry with
      // the same id would replace the first.
      compiled[source.id] = compiler.CompileProgram(folder + std::string(source.vertexFile),
                                                    std::string(source.vertexEntry),
                                                    folder + std::string(source.pixelFile),
                                                    std::string(source.pixelEntry));
    }
    return compiled;
  }();
  return programs;
}

// An id that is not in the source table makes at() throw, which gtest reports as a failure of the
// calling test. The compile status is not looked at here.
const platform::CompiledProgram& Program(ShaderProgramId id) { return CompiledPrograms().at(id).program; }

// Anything other than Vertex selects the pixel stage. The reference points into the program passed
// in, so it lives as long as that program does.
const CompiledShader& Stage(const platform::CompiledProgram& program, ShaderStage stage) {
  return stage == ShaderStage::Vertex ? program.vertex : program.pixel;
}

bool FormatMatches(VertexAttributeFormat format, const platform::ShaderVarying& input) {
  using platform::ShaderComponentType;
  // Type and component count must both match exactly: a Float3 element does not satisfy a float4
  // input, nor does Int4 satisfy four floats. A format without a case here falls through to false
  // and so fails the test that asks.
  switch (format) {
    case VertexAttributeFormat::Float2: return input.componentType == ShaderComponentType::Float && input.componentCount == 2;
    case VertexAttributeFormat::Float3: return input.componentType == ShaderComponentType::Float && input.componentCount == 3;
    case VertexAttributeFormat::Float4: return input.componentType == ShaderComponentType::Float && input.componentCount == 4;
    case VertexAttributeFormat::Int4: return input.componentType == ShaderComponentType::Int && input.componentCount == 4;
  }
  return false;
}

TEST(ShaderSources, EveryProgramCompilesAndMatchesItsTableEntry) {
  for (const ShaderProgramSource& source : ShaderProgramSources()) {
    SCOPED_TRACE(std::string(source.name));
    const platform::ProgramCompileResult& result = CompiledPrograms().at(source.id);
    // ASSERT rather than EXPECT, because the checks below read the compiled program. It ends the
    // whole test, so programs later in the table are not examined once one fails.
    ASSERT_EQ(result.status, platform::ShaderCompileStatus::Success) << result.message;
    const platform::CompiledProgram& program = result.program;

    // The vertex stage reads a subset of the layout, each in its format.
    for (const platform::ShaderVarying& input : program.vertex.inputs) {
      // Layout elements are matched by semantic name alone, and an input with a non-zero index is
      // rejected: a shader reading TEXCOORD1 finds no element even when the layout offers
      // TEXCOORD.
      const auto element = std::find_if(source.layout.begin(), source.layout.end(), [&](const InputElement& e) {
        return e.semantic == input.semanticName && input.semanticIndex == 0;
      });
      // Must stop the test here, since the next line dereferences the iterator.
      ASSERT_NE(element, source.layout.end()) << input.semanticName << " is not in the input layout";
      EXPECT_TRUE(FormatMatches(element->format, input)) << input.semanticName;
    }
    // The loop above would pass a stage that reads nothing at all, so the position is demanded
    // separately.
    EXPECT_NE(program.vertex.FindInput("POSITION"), nullptr);

    // Exactly the tabled cbuffers, at their slots and sizes.
    std::size_t blocks = 0;
    for (const ConstantBufferSlot& slot : source.constantBuffers) {
      // Slots are looked up per stage because the stages number them independently: the static
      // program has a b0 in its vertex stage and another in its pixel stage.
      const platform::ShaderUniformBlock* block = Stage(program, slot.stage).FindUniformBlock(slot.slot);
      ASSERT_NE(block, nullptr) << "slot b" << slot.slot;
      EXPECT_EQ(block->size, slot.size) << block->name;
      ++blocks;
    }
    // The loop shows that each tabled block exists; equal totals then show that the shaders
    // declare no further ones. With two table rows and three declared blocks, 3 is compared with 2
    // and the test fails.
    EXPECT_EQ(program.vertex.uniformBlocks.size() + program.pixel.uniformBlocks.size(), blocks);

    // Textures within the bound slots, samplers within the created ones.
    EXPECT_TRUE(program.vertex.textures.empty());
    for (const platform::ShaderTexture& texture : program.pixel.textures) {
      // Registers count from zero, so a texture at t2 needs at least three bound slots. The
      // sampler check works the same way against the number of samplers in the table.
      EXPECT_LT(texture.textureRegister, source.pixelTextureSlots) << texture.name;
      EXPECT_LT(texture.samplerRegister, static_cast<int>(source.samplers.size())) << texture.name;
    }
  }
}

TEST(ShaderSources, TexturesUseTheTabledSamplers) {
  struct Expected {
    ShaderProgramId id;
    std::map<int, int> samplerOfTexture;  // tN → sM
  };
  const Expected expected[] = {
      {ShaderProgramId::Static, {{0, 0}}},
      {ShaderProgramId::StaticOpaque, {{0, 0}}},
      {ShaderProgramId::Skybox, {{0, 0}}},
      {ShaderProgramId::Particle, {{0, 0}}},
      {ShaderProgramId::Cel, {{0, 0}, {1, 0}}},
      {ShaderProgramId::CelOpaque, {{0, 0}, {1, 0}}},
      {ShaderProgramId::Texture, {{0, 0}}},
      // Noise wraps; colour and alpha mask clamp.
      {ShaderProgramId::Fire, {{0, 1}, {1, 0}, {2, 1}}},
      {ShaderProgramId::PostProcess, {{0, 0}}},
      {ShaderProgramId::Hologram, {{0, 0}}},
  };
  for (const Expected& e : expected) {
    const CompiledShader& pixel = Program(e.id).pixel;
    SCOPED_TRACE(std::string(GetShaderProgramSource(e.id).name));
    // Catches a texture the shader declares but the list omits; the lookups below catch the
    // reverse, a listed register the shader lacks.
    EXPECT_EQ(pixel.textures.size(), e.samplerOfTexture.size());
    for (const auto& [textureRegister, samplerRegister] : e.samplerOfTexture) {
      const platform::ShaderTexture* texture = pixel.FindTexture(textureRegister);
      ASSERT_NE(texture, nullptr) << "t" << textureRegister;
      EXPECT_EQ(texture->samplerRegister, samplerRegister) << texture->name;
    }
  }
  // The list above pins only sampler numbers. This ties number 1, which Fire uses for t0 and t2,
  // to the clamping sampler, so reordering the table's samplers shows up.
  EXPECT_EQ(GetShaderProgramSource(ShaderProgramId::Fire).samplers[1], SamplerKind::LinearClamp);
}

// Keeps the order in which reflection lists the members. The comparison further down is
// order-sensitive, so each expected list must follow the shader's declaration order.
std::vector<std::size_t> Offsets(const platform::ShaderUniformBlock& block) {
  std::vector<std::size_t> offsets;
  for (const auto& member : block.members) offsets.push_back(member.offset);
  return offsets;
}

// The byte offsets the shaders read must be the ones the C++ structs write.
TEST(ShaderSources, CbufferOffsetsMatchTheConstantStructs) {
  using LB = LightingBuffer;
  const std::vector<std::size_t> lighting = {
      offsetof(LB, colorA),      offsetof(LB, directionA),  offsetof(LB, shadeMode),      offsetof(LB, pointA),
      offsetof(LB, pointB),      offsetof(LB, pointColorA), offsetof(LB, pointColorB),    offsetof(LB, colorB),
      offsetof(LB, directionB),  offsetof(LB, positionB),   offsetof(LB, vectorB),        offsetof(LB, cameraPosition),
      offsetof(LB, vectorC),     offsetof(LB, vectorD)};
  // The hologram block is expected to start with the same members at the same offsets as the
  // lighting block and to add its time after them. A change to the lighting layout therefore has
  // to be made in both.
  std::vector<std::size_t> hologram = lighting;
  hologram.push_back(offsetof(HologramBuffer, hologramTime));

  struct Case {
    ShaderProgramId id;
    ShaderStage stage;
    int slot;
    std::vector<std::size_t> offsets;
  };
  const Case cases[] = {
      {ShaderProgramId::Static, ShaderStage::Vertex, 0,
       {offsetof(MatrixBuffer, world), offsetof(MatrixBuffer, view), offsetof(MatrixBuffer, projection)}},
      {ShaderProgramId::Cel, ShaderStage::Vertex, 0,
       {offsetof(SkinnedMatrixBuffer, world), offsetof(SkinnedMatrixBuffer, view),
        offsetof(SkinnedMatrixBuffer, projection), offsetof(SkinnedMatrixBuffer, joints)}},
      {ShaderProgramId::Static, ShaderStage::Pixel, 0, lighting},
      {ShaderProgramId::StaticOpaque, ShaderStage::Pixel, 0, lighting},
      {ShaderProgramId::Cel, ShaderStage::Pixel, 0, lighting},
      {ShaderProgramId::CelOpaque, ShaderStage::Pixel, 0, lighting},
      {ShaderProgramId::Hologram, ShaderStage::Pixel, 0, hologram},
      // frameTime and the scroll speeds share the first float4.
      {ShaderProgramId::Fire, ShaderStage::Vertex, 1,
       {offsetof(NoiseBuffer, frameTime), offsetof(NoiseBuffer, scales), offsetof(NoiseBuffer, padding)}},
      {ShaderProgramId::Fire, ShaderStage::Pixel, 0,
       {offsetof(DistortionBuffer, distortion1), offsetof(DistortionBuffer, distortion2),
        offsetof(DistortionBuffer, distortion3), offsetof(DistortionBuffer, distortionScale),
        offsetof(DistortionBuffer, distortionBias)}},
      {ShaderProgramId::PostProcess, ShaderStage::Pixel, 0, {offsetof(TintBuffer, tint)}},
  };
  for (const Case& c : cases) {
    const platform::ShaderUniformBlock* block = Stage(Program(c.id), c.stage).FindUniformBlock(c.slot);
    ASSERT_NE(block, nullptr) << GetShaderProgramSource(c.id).name;
    // Member names are not compared, only the sequence of offsets. A missing, extra or shifted
    // member changes that sequence; the block name is printed merely to help find it.
    EXPECT_EQ(Offsets(*block), c.offsets) << GetShaderProgramSource(c.id).name << " " << block->name;
  }
  // The Fire vertex list names frameTime but not scrollSpeeds, because both lie in one shader
  // member and reflection gives a single offset for it. This checks the part reflection cannot
  // show: the speeds begin one float after the time, at the y component.
  static_assert(offsetof(NoiseBuffer, scrollSpeeds) == offsetof(NoiseBuffer, frameTime) + 4);
}

TEST(ShaderSources, ShadeModeFollowsTheDrawFlags) {
  struct Case {
    bool hitFlash, bombRobot, frozen;
    ShadeMode mode;
  };
  // The rows fix the precedence: frozen beats the other two flags, and the bomb flag matters only
  // together with a hit flash. So {false, true, false} stays Normal, while {true, true, false}
  // gives BombGlow.
  const Case cases[] = {{false, false, false, ShadeMode::Normal}, {true, false, false, ShadeMode::HitFlash},
                        {true, true, false, ShadeMode::BombGlow}, {false, true, false, ShadeMode::Normal},
                        {true, true, true, ShadeMode::Frozen},    {false, false, true, ShadeMode::Frozen}};
  for (const Case& c : cases)
    EXPECT_EQ(ShadeModeValue(c.hitFlash, c.bombRobot, c.frozen), static_cast<float>(c.mode))
        << c.hitFlash << c.bombRobot << c.frozen;
  EXPECT_EQ(EmphasisValue(true), 2.0f);
  EXPECT_EQ(EmphasisValue(false), 1.0f);
}

// ---- GL 4.5 core on the offscreen driver ---------------------------------

class GlContext {
 public:
  // Each step depends on the one before, and a failure leaves the context null for Ready() to
  // report. The GL attributes have to be set before the window is created, as SDL uses them in
  // choosing its configuration.
  GlContext() {
    // The last argument 0 keeps a driver already set in the environment, so a run can be pointed
    // at a real display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
    // Version 4.5 is the first core version with the direct state access calls used below, such as
    // glCreateBuffers and glNamedBufferData.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
    window = SDL_CreateWindow("shaders", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // SDL also makes the new context current on this thread, which the GL calls in the tests rely
    // on.
    if (window) context = SDL_GL_CreateContext(window);
  }
  // Releases in reverse order of creation, the context before its window. Tests declare this
  // object first so that their GL work is over by the time it is destroyed.
  ~GlContext() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // The destructor owns both handles, so a copy would release them twice.
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  bool Ready() const { return context != nullptr; }

 private:
  // The null defaults matter: the constructor may return early, and the destructor tests both
  // pointers.
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL counts the terminating NUL in the length and reports 0 when there is no log. A 20-character
  // log gives 21, so the returned string carries that NUL at its end; the minimum of 1 keeps the
  // buffer non-empty.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

GLuint CompileGl(GLenum kind, const std::string& glsl) {
  const GLuint shader = glCreateShader(kind);
  const char* text = glsl.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  // gtest's ASSERT macros cannot be used in a function that returns a value, hence EXPECT. The
  // shader is returned even after a failure, and the link that follows then fails as well. The
  // message includes the GLSL so that line numbers in the log can be followed.
  EXPECT_EQ(ok, GL_TRUE) << InfoLog(shader, false) << glsl;
  return shader;
}

void ExpectBlocksBound(GLuint program, const CompiledShader& shader) {
  for (const platform::ShaderUniformBlock& block : shader.uniformBlocks) {
    // GL treats equally named uniform blocks in two stages of a program as one block, so the names
    // carry a stage suffix: a block reflected as X is looked up as X_Vertex or X_Pixel.
    const std::string name = block.name + (shader.stage == ShaderStage::Vertex ? "_Vertex" : "_Pixel");
    const GLuint index = glGetUniformBlockIndex(program, name.c_str());
    // Ends only this helper, not the test that called it, so the caller still goes on to the other
    // stage and to deleting the program.
    ASSERT_NE(index, GL_INVALID_INDEX) << name;
    GLint binding = -1, size = 0;
    glGetActiveUniformBlockiv(program, index, GL_UNIFORM_BLOCK_BINDING, &binding);
    glGetActiveUniformBlockiv(program, index, GL_UNIFORM_BLOCK_DATA_SIZE, &size);
    EXPECT_EQ(binding, block.binding) << name;
    // Compares the size the driver computed from the GLSL with the reflected one, so a difference
    // in packing between the two shows here.
    EXPECT_EQ(static_cast<std::size_t>(size), block.size) << name;
  }
  for (const platform::ShaderTexture& texture : shader.textures) {
    GLint unit = -1;
    // A sampler uniform's value is its texture unit. Nothing here sets it, so the value read is
    // the one the GLSL itself declares; if the name has no location, the query fails and the unit
    // stays -1.
    glGetUniformiv(program, glGetUniformLocation(program, texture.name.c_str()), &unit);
    EXPECT_EQ(unit, texture.unit) << texture.name;
  }
}

// Links the program's two stages; 0 (with a test failure) when GL refuses.
GLuint LinkGl(const platform::CompiledProgram& compiled) {
  const GLuint vertex = CompileGl(GL_VERTEX_SHADER, compiled.vertex.glsl);
  const GLuint pixel = CompileGl(GL_FRAGMENT_SHADER, compiled.pixel.glsl);
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, pixel);
  glLinkProgram(program);
  // The shaders are still attached, so this only marks them; GL frees them along with the program.
  glDeleteShader(vertex);
  glDeleteShader(pixel);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  EXPECT_EQ(linked, GL_TRUE) << InfoLog(program, true);
  if (!linked) {
    glDeleteProgram(program);
    program = 0;
  }
  return program;
}

TEST(ShaderSources, EveryProgramLinksInGl45WithTheReflectedBindings) {
  GlContext gl;
  if (!gl.Ready()) GTEST_SKIP() << "no GL 4.5 context: " << SDL_GetError();
  for (const ShaderProgramSource& source : ShaderProgramSources()) {
    SCOPED_TRACE(std::string(source.name));
    const platform::CompiledProgram& compiled = Program(source.id);
    const GLuint program = LinkGl(compiled);
    // LinkGl has already recorded the failure, so the loop just moves on to the remaining
    // programs.
    if (!program) continue;
    ExpectBlocksBound(program, compiled.vertex);
    ExpectBlocksBound(program, compiled.pixel);
    glDeleteProgram(program);
  }
}

GLuint UniformBuffer(const void* data, std::size_t size, int binding) {
  GLuint buffer = 0;
  glCreateBuffers(1, &buffer);
  glNamedBufferData(buffer, static_cast<GLsizeiptr>(size), data, GL_STATIC_DRAW);
  // Binds the whole buffer to the indexed point that the program's block reads from. The caller
  // owns the returned name and must keep it until the draw is done.
  glBindBufferBase(GL_UNIFORM_BUFFER, static_cast<GLuint>(binding), buffer);
  return buffer;
}

// Draws one small skinned triangle with the cel program into a 16 x 16
// target cleared to blue and returns the drawn pixels' centre. World, view
// and projection go in transposed, the joint matrix as stored.
glm::vec2 DrawSkinnedTriangle(const glm::mat4& world, const glm::mat4& joint) {
  const platform::CompiledProgram& compiled = Program(ShaderProgramId::Cel);
  const GLuint program = LinkGl(compiled);
  // The same value stands for "nothing drawn" at the end. It lies outside the target, so a
  // comparison with a real pixel position fails.
  if (!program) return {-1, -1};

  GLuint target = 0, framebuffer = 0, vao = 0, vertices = 0;
  glCreateTextures(GL_TEXTURE_2D, 1, &target);
  glTextureStorage2D(target, 1, GL_RGBA8, 16, 16);
  glCreateFramebuffers(1, &framebuffer);
  glNamedFramebufferTexture(framebuffer, GL_COLOR_ATTACHMENT0, target, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, 16, 16);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  // The attribute offsets and the stride are taken from this struct: 12 + 12 + 8 + 16 + 16 bytes,
  // 64 a vertex.
  struct Vertex {
    float position[3], normal[3], tex[2];
    int joints[4];
    float weights[4];
  };
  // Each vertex puts its full weight on joint 0. The triangle is centred on the origin, so with
  // identity matrices it would land around pixel (8, 8).
  const Vertex triangle[3] = {{{-0.1f, -0.1f, 0.5f}, {0, 0, -1}, {0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}},
                              {{0.0f, 0.1f, 0.5f}, {0, 0, -1}, {0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}},
                              {{0.1f, -0.1f, 0.5f}, {0, 0, -1}, {0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}}};
  glCreateBuffers(1, &vertices);
  glNamedBufferData(vertices, sizeof(triangle), triangle, GL_STATIC_DRAW);
  glCreateVertexArrays(1, &vao);
  glVertexArrayVertexBuffer(vao, 0, vertices, 0, sizeof(Vertex));
  // Locations come from reflection, so the setup follows whatever numbering the shader compiler
  // chose. A missing semantic ends only the lambda; the failure is recorded and the draw goes on.
  const auto attribute = [&](const char* semantic, int count, GLuint offset, bool integer) {
    const platform::ShaderVarying* input = compiled.vertex.FindInput(semantic);
    ASSERT_NE(input, nullptr) << semantic;
    const auto location = static_cast<GLuint>(input->location);
    glEnableVertexArrayAttrib(vao, location);
    integer ? glVertexArrayAttribIFormat(vao, location, count, GL_INT, offset)
            : glVertexArrayAttribFormat(vao, location, count, GL_FLOAT, GL_FALSE, offset);
    glVertexArrayAttribBinding(vao, location, 0);
  };
  attribute("POSITION", 3, offsetof(Vertex, position), false);
  attribute("NORMAL", 3, offsetof(Vertex, normal), false);
  attribute("TEXCOORD", 2, offsetof(Vertex, tex), false);
  attribute("JOINTS", 4, offsetof(Vertex, joints), true);
  attribute("WEIGHTS", 4, offsetof(Vertex, weights), false);

  // Zero-initialised, so joints other than the first are zero matrices; with no weight on them
  // they contribute nothing.
  SkinnedMatrixBuffer matrices{};
  matrices.world = glm::transpose(world);
  // An identity matrix is its own transpose, so view and projection need no explicit transposing.
  matrices.view = glm::mat4(1.0f);
  matrices.projection = glm::mat4(1.0f);
  matrices.joints[0] = joint;
  LightingBuffer lighting{};
  lighting.colorA = {1, 1, 1, 1};
  lighting.directionA = {0, 0, 1};
  lighting.cameraPosition = {0, 0, -10, 1};
  lighting.vectorD = {0, 0, 0, EmphasisValue(false)};
  const GLuint matrixBuffer = UniformBuffer(&matrices, sizeof(matrices), compiled.vertex.uniformBlocks[0].binding);
  const GLuint lightBuffer = UniformBuffer(&lighting, sizeof(lighting), compiled.pixel.uniformBlocks[0].binding);

  glUseProgram(program);
  glBindVertexArray(vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // A row is 16 * 4 = 64 bytes, a multiple of GL's default pack alignment of 4, so the rows are
  // stored without padding. Row 0 is the bottom one, which makes y grow upwards as in NDC.
  unsigned char pixels[16 * 16 * 4];
  glReadPixels(0, 0, 16, 16, GL_RGBA, GL_UNSIGNED_BYTE, pixels);

  // An unbound texture samples as opaque black, so drawn pixels are not blue.
  glm::vec2 sum(0);
  int drawn = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (pixels[(y * 16 + x) * 4 + 2] < 128) {
        // Adding 0.5 takes the pixel's centre rather than its corner: pixels 11 and 12 average to
        // 12.0, not 11.5.
        sum += glm::vec2(x + 0.5f, y + 0.5f);
        ++drawn;
      }
  const GLuint buffers[] = {vertices, matrixBuffer, lightBuffer};
  glDeleteBuffers(3, buffers);
  glDeleteVertexArrays(1, &vao);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &target);
  glDeleteProgram(program);
  // The check also avoids dividing by zero when no pixel was covered.
  return drawn ? sum / static_cast<float>(drawn) : glm::vec2(-1, -1);
}

// The joint moves the vertex right, the world moves it up: each matrix is
// applied in the game's row-vector convention.
TEST(ShaderSources, SkinnedDrawAppliesJointThenWorld) {
  GlContext gl;
  if (!gl.Ready()) GTEST_SKIP() << "no GL 4.5 context: " << SDL_GetError();
  // Separate axes show which matrix went missing: a centre near (8, 12) means the joint had no
  // effect, one near (12, 8) the world matrix.
  const glm::vec2 centre = DrawSkinnedTriangle(xm::Translation(0, 0.5f, 0), xm::Translation(0.5f, 0, 0));
  // NDC (0.5, 0.5) is pixel (12, 12) from the bottom-left of 16 x 16.
  EXPECT_NEAR(centre.x, 12.0f, 1.0f);
  // The looser bound leaves room for rasterisation. The triangle spans 11.2 to 12.8 in both
  // directions but narrows upwards, so it covers the pixel centres (11.5, 11.5) and (12.5, 11.5)
  // and none in the row above; the mean is then (12, 11.5).
  EXPECT_NEAR(centre.y, 12.0f, 1.5f);
}

}  // namespace
