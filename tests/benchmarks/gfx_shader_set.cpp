// Start-up and per-draw cost of the shader programs on the software driver.
//
// Runs itself as child processes so each figure sees a known shader disk
// cache: "cold" children get an empty MESA_SHADER_CACHE_DIR, "warm" ones the
// same directory again. LP_NUM_THREADS is fixed (4 unless set) so the figures
// repeat. Prints:
//   1. per drawing program: HLSL to GLSL, creation (translation, GL compile
//      and link, layout, buffers, samplers) and the first and second draw;
//   2. ShaderSet start-up: creating every program, the warm-up, and
//      the first game-like draw of every program after it;
//   3. 200 model draws with constant-buffer refills through the GPU layer
//      and as the same raw GL calls, and their ratio.
#include <epoxy/gl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/model.h"
#include "gfx/shader_set.h"
#include "platform/texture_loader.h"
#include "platform/window.h"

namespace {

using Id = ShaderProgramId;
using Clock = std::chrono::steady_clock;
constexpr int kSize = 256;
// Draws in one timed pass of part 3. DrawList sets them 0.009 apart in x, so 200 of them run from
// -0.9 to 0.891, just inside the right edge at 1.
constexpr int kDrawListLength = 200;

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// ---- Scene resources of a game-like draw ----------------------------------

struct Scene {
  // colorTarget and colorView are two views of one texture, and so are depthView and depthTexture.
  // A draw may therefore use each pair either as target or as input, not both at once.
  std::shared_ptr<gpu::RenderTargetView> colorTarget, outputTarget;
  std::shared_ptr<gpu::ShaderResourceView> colorView, depthTexture;
  std::shared_ptr<gpu::DepthStencilView> depthView;
  std::shared_ptr<gpu::ShaderResourceView> modelTexture, fireColor, fireNoise, fireAlpha, sky;
  Model model, quad, particles;
};

std::shared_ptr<gpu::Texture2D> Target(gpu::Device& device, gpu::Format format, uint32_t bind) {
  gpu::Texture2DDesc desc;
  desc.width = desc.height = kSize;
  desc.format = format;
  desc.bindFlags = bind;
  return device.CreateTexture2D(desc);
}

std::shared_ptr<gpu::ShaderResourceView> Dds(gpu::Device& device, const char* path) {
  std::shared_ptr<gpu::ShaderResourceView> view;
  gpu::CreateDDSTextureFromFile(device, path, view);
  return view;
}

bool LoadScene(gpu::Device& device, Scene& s) {
  const auto color = Target(device, gpu::Format::R32G32B32A32_FLOAT, gpu::BindRenderTarget | gpu::BindShaderResource);
  // Typeless, because the same texels are used through two views: D32_FLOAT to write and test
  // depth, R32_FLOAT to sample it in PostProcess.
  const auto depth = Target(device, gpu::Format::R32_TYPELESS, gpu::BindDepthStencil | gpu::BindShaderResource);
  s.colorTarget = device.CreateRenderTargetView(color);
  s.colorView = device.CreateShaderResourceView(color, {gpu::Format::R32G32B32A32_FLOAT});
  s.depthView = device.CreateDepthStencilView(depth, {gpu::Format::D32_FLOAT, 0});
  s.depthTexture = device.CreateShaderResourceView(depth, {gpu::Format::R32_FLOAT});
  s.outputTarget = device.CreateRenderTargetView(Target(device, gpu::Format::R8G8B8A8_UNORM, gpu::BindRenderTarget));
  s.modelTexture = Dds(device, "Assets/Barrels.dds");
  s.fireColor = Dds(device, "Assets/FireColor.dds");
  s.fireNoise = Dds(device, "Assets/FireNoise.dds");
  s.fireAlpha = Dds(device, "Assets/FireAlpha.dds");
  s.sky = Dds(device, "NewSkyBox.dds");
  return s.model.Load("Assets/ExplosiveBarrel.mesh", &device) && s.modelTexture && s.colorTarget && s.depthView;
}

// Every program draws the model's vertex buffer (stride 76): positions read
// right, other attributes read other bytes of the vertex. Only the states and
// formats decide what the driver compiles, so that is enough here.
void BindFor(gpu::DeviceContext* context, const Scene& s, Id id) {
  s.model.Bind(context);
  if (id == Id::DebugLine) context->IASetPrimitiveTopology(gpu::PrimitiveTopology::LineList);
}

// One draw of a program with the states and formats the frame uses.
void DrawOnce(Direct3DContext& d3d, ShaderSet& set, const Scene& s, Id id) {
  gpu::DeviceContext* context = d3d.GetDeviceContext();
  const glm::mat4 world = xm::Scaling(0.05f), identity = xm::Identity();
  const LightingBuffer lighting{};
  // PostProcess and Texture sample colorView, so they cannot draw to colorTarget as well. They go
  // to the output target, without a depth view because PostProcess also samples the depth texture.
  const bool output = id == Id::PostProcess || id == Id::Texture;
  context->OMSetRenderTargets({(output ? s.outputTarget : s.colorTarget).get()}, output ? nullptr : s.depthView.get());
  output ? d3d.DisableDepthTest() : d3d.EnableDepthTest();
  d3d.SetBlendAlpha();
  context->RSSetState((id == Id::Skybox ? d3d.frontCullRasterizer : d3d.backCullRasterizer).get());
  BindFor(context, s, id);
  // Caps a draw at 600 indices, or 200 triangles, so that compile time stands out against drawing
  // time; a model of 36 indices would draw all 36.
  const uint32_t count = std::min<uint32_t>(s.model.GetIndexCount(), 600);
  gpu::ShaderResourceView* texture = s.modelTexture.get();
  switch (id) {
    case Id::Static: set.staticProgram.Render(context, count, world, identity, identity, texture, lighting); break;
    case Id::Cel: set.celProgram.Render(context, count, world, identity, identity, texture, texture, lighting, {}, {}); break;
    case Id::Hologram: set.hologramProgram.Render(context, count, world, identity, identity, texture, lighting, {}, 0.016f); break;
    case Id::Skybox: set.skyboxProgram.Render(context, count, world, identity, identity, s.sky.get()); break;
    case Id::Particle: set.particleProgram.Render(context, count, world, identity, identity, texture); break;
    case Id::Fire:
      set.fireProgram.Render(context, count, world, identity, identity, s.fireColor.get(), s.fireNoise.get(),
                             s.fireAlpha.get(), FireParameters{});
      break;
    case Id::PostProcess:
      set.postProcessProgram.Render(context, count, world, identity, identity, s.colorView.get(), s.depthTexture.get(),
                                    glm::vec4(1.2f));
      break;
    case Id::Texture: set.textureProgram.Render(context, count, world, identity, identity, s.colorView.get()); break;
    case Id::DebugLine:
      if (set.debugLineProgram.SetParameters(context, world, identity, identity)) set.debugLineProgram.Draw(context, 2);
      break;
    default: break;
  }
  // Takes the inputs off again: after PostProcess the colour and depth textures would otherwise
  // stay bound for sampling when a later DrawOnce renders into them. Three slots cover Fire, which
  // takes the most textures.
  for (uint32_t slot = 0; slot < 3; ++slot) context->PSSetShaderResources(slot, nullptr);
  // Waits until the driver has really drawn, so that the caller's clock covers compilation and
  // rasterising and nothing runs on into the next timing.
  glFinish();
}

// Parts 1 and 2 draw in this order, and work that several programs share falls on the first to
// need it. An id added here needs a case in DrawOnce, and the printed "all nine" must follow the
// count.
constexpr Id kDrawn[] = {Id::Skybox, Id::Static, Id::Cel,         Id::Hologram, Id::DebugLine,
                         Id::Particle, Id::Fire, Id::PostProcess, Id::Texture};

// Declare it before the Scene and ShaderSet that use its context: locals die in reverse order, so
// their resources go first. The destructor then shuts d3d down while window, a member, is still
// alive.
struct Gpu {
  std::unique_ptr<platform::Window> window;
  Direct3DContext d3d;
  bool Open() {
    window = platform::Window::Create("Gearwrack", kSize, kSize);
    return window && d3d.Initialize(kSize, kSize, *window, 100.0f, 0.1f);
  }
  ~Gpu() { d3d.Shutdown(); }
};

// ---- 1. Per program --------------------------------------------------------

int PerProgram(const char* label) {
  Gpu gpu;
  Scene scene;
  if (!gpu.Open() || !LoadScene(*gpu.d3d.GetDevice(), scene)) return 1;
  platform::ShaderCompiler compiler;
  // A compile whose result is dropped: the compiler's one-off start-up cost falls here and not on
  // the first row of the table.
  compiler.CompileProgram("shaders/Texture.vs", "TextureVertexShader", "shaders/Texture.ps", "TexturePixelShader");
  ShaderSet set;
  std::printf("\n[%s cache] per program, ms:   HLSL->GLSL   create   first draw   second draw\n", label);
  double totals[4] = {};
  for (Id id : kDrawn) {
    const ShaderProgramSource& source = GetShaderProgramSource(id);
    const std::string folder(kShaderDirectory);
    Clock::time_point start = Clock::now();
    // Translation is timed alone and its result dropped. Initialize gets the same compiler, not
    // this result, so the create column includes whatever translating it does itself; the two
    // columns should not be added up.
    compiler.CompileProgram(folder + std::string(source.vertexFile), std::string(source.vertexEntry),
                            folder + std::string(source.pixelFile), std::string(source.pixelEntry));
    const double translate = Milliseconds(start);
    start = Clock::now();
    if (!set.Program(id).Initialize(gpu.d3d.GetDevice(), compiler)) return 1;
    const double create = Milliseconds(start);
    start = Clock::now();
    DrawOnce(gpu.d3d, set, scene, id);
    const double first = Milliseconds(start);
    start = Clock::now();
    // The same draw again, with the program and states already seen. First minus second is what
    // the driver put off until drawing: 25.0 and 1.5 ms would mean 23.5 ms of late work.
    DrawOnce(gpu.d3d, set, scene, id);
    const double second = Milliseconds(start);
    const double row[4] = {translate, create, first, second};
    for (int i = 0; i < 4; ++i) totals[i] += row[i];
    std::printf("  %-20s %10.1f %8.1f %12.1f %13.2f\n", std::string(source.name).c_str(), translate, create, first,
                second);
  }
  std::printf("  %-20s %10.1f %8.1f %12.1f %13.2f\n", "all nine", totals[0], totals[1], totals[2], totals[3]);
  set.Shutdown();
  return 0;
}

// ---- 2. Start-up -----------------------------------------------------------

int StartUp(const char* label) {
  Gpu gpu;
  Scene scene;
  if (!gpu.Open() || !LoadScene(*gpu.d3d.GetDevice(), scene)) return 1;
  ShaderSet set;
  Clock::time_point start = Clock::now();
  if (!set.CreatePrograms(gpu.d3d.GetDevice())) return 1;
  const double create = Milliseconds(start);
  start = Clock::now();
  set.WarmUp(gpu.d3d);
  glFinish();
  const double warmUp = Milliseconds(start);
  std::printf("\n[%s cache] ShaderSet start-up, ms: create %zu programs %.1f, warm-up %.1f\n", label,
              ShaderProgramSources().size(), create, warmUp);
  std::printf("  then the first game-like draw of each:");
  double sum = 0;
  for (Id id : kDrawn) {
    start = Clock::now();
    // The same draws as in part 1, so the figures compare: where the warm-up met the right states
    // they come near the second-draw column, elsewhere near the first.
    DrawOnce(gpu.d3d, set, scene, id);
    const double draw = Milliseconds(start);
    sum += draw;
    std::printf(" %s %.1f,", std::string(GetShaderProgramSource(id).name).c_str(), draw);
  }
  std::printf(" all nine %.1f\n", sum);
  set.Shutdown();
  return 0;
}

// ---- 3. Draw list through the layer and as raw GL -------------------------

GLuint RawProgram(const platform::CompiledProgram& compiled) {
  const GLuint program = glCreateProgram();
  for (const auto& [type, text] : {std::pair{GL_VERTEX_SHADER, &compiled.vertex.glsl},
                                   std::pair{GL_FRAGMENT_SHADER, &compiled.pixel.glsl}}) {
    const GLuint shader = glCreateShader(type);
    const char* source = text->c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

// The baseline of part 3. Draw may run only after Create returned true. The GL names are not
// deleted one by one; they go with the context.
struct RawDrawList {
  GLuint program = 0, vao = 0, vertices = 0, indices = 0, matrices = 0, lighting = 0, sampler = 0;
  GLuint matrixBinding = 0, lightingBinding = 0, textureUnit = 0;
  GLsizei indexCount = 0;

  bool Create(const Model& model) {
    platform::ShaderCompiler compiler;
    const ShaderProgramSource& source = GetShaderProgramSource(Id::Static);
    const std::string folder(kShaderDirectory);
    // Takes the Static shader files through the same kind of compiler as part 1, so that the ratio
    // shows the cost of calls and not of different shaders.
    const auto compiled = compiler.CompileProgram(folder + std::string(source.vertexFile), "Main",
                                                  folder + std::string(source.pixelFile), "Main");
    if (compiled.status != platform::ShaderCompileStatus::Success) return false;
    program = RawProgram(compiled.program);
    glCreateBuffers(1, &vertices);
    glNamedBufferStorage(vertices, static_cast<GLsizeiptr>(model.Vertices().size() * sizeof(ModelVertex)),
                         model.Vertices().data(), 0);
    glCreateBuffers(1, &indices);
    glNamedBufferStorage(indices, static_cast<GLsizeiptr>(model.Indices().size() * 4), model.Indices().data(), 0);
    indexCount = static_cast<GLsizei>(model.Indices().size());
    glCreateVertexArrays(1, &vao);
    for (const InputElement& element : source.layout) {
      // Locations come from the translated shader, matched by semantic, and not from the order of
      // the layout. An element the shader does not read has no location and is skipped.
      const platform::ShaderVarying* input = compiled.program.vertex.FindInput(std::string(element.semantic));
      if (!input) continue;
      const auto location = static_cast<GLuint>(input->location);
      glEnableVertexArrayAttrib(vao, location);
      const GLint components = element.format == VertexAttributeFormat::Float2 ? 2
                               : element.format == VertexAttributeFormat::Float3 ? 3 : 4;
      if (element.format == VertexAttributeFormat::Int4)
        glVertexArrayAttribIFormat(vao, location, 4, GL_INT, element.offset);
      else
        glVertexArrayAttribFormat(vao, location, components, GL_FLOAT, GL_FALSE, element.offset);
      // All attributes share binding 0 because the vertex is interleaved; Draw attaches the buffer
      // there with sizeof(ModelVertex) as stride.
      glVertexArrayAttribBinding(vao, location, 0);
    }
    for (GLuint* buffer : {&matrices, &lighting}) glCreateBuffers(1, buffer);
    // Mutable storage, unlike the vertices: Draw refills these two buffers for each model, which
    // fixed storage with flags 0 would refuse.
    glNamedBufferData(matrices, sizeof(MatrixBuffer), nullptr, GL_STREAM_DRAW);
    glNamedBufferData(lighting, sizeof(LightingBuffer), nullptr, GL_STREAM_DRAW);
    glCreateSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // HLSL numbers slots per stage while GL has one list for all stages, so slot 0 is asked for
    // once per stage.
    matrixBinding = static_cast<GLuint>(platform::UniformBlockBinding(platform::ShaderStage::Vertex, 0));
    lightingBinding = static_cast<GLuint>(platform::UniformBlockBinding(platform::ShaderStage::Pixel, 0));
    textureUnit = static_cast<GLuint>(platform::TextureUnit(platform::ShaderStage::Pixel, 0));
    return true;
  }

  void Draw(const std::vector<glm::mat4>& worlds, const LightingBuffer& light, GLuint texture) const {
    // Only the matrices change from model to model, yet everything is bound again each time to
    // match a full draw of the layer. Moving binds out of the loop would make the baseline cheaper
    // and raise the ratio.
    for (const glm::mat4& world : worlds) {
      const MatrixBuffer constants{xm::Transpose(world), xm::Identity(), xm::Identity()};
      // Drops the old contents first, so the driver can hand out new storage instead of waiting
      // for the previous draw, which may still read the buffer.
      glInvalidateBufferData(matrices);
      glNamedBufferSubData(matrices, 0, sizeof constants, &constants);
      glBindBufferBase(GL_UNIFORM_BUFFER, matrixBinding, matrices);
      glBindTextureUnit(textureUnit, texture);
      glInvalidateBufferData(lighting);
      glNamedBufferSubData(lighting, 0, sizeof light, &light);
      glBindBufferBase(GL_UNIFORM_BUFFER, lightingBinding, lighting);
      glUseProgram(program);
      glBindVertexArray(vao);
      glVertexArrayVertexBuffer(vao, 0, vertices, 0, sizeof(ModelVertex));
      glVertexArrayElementBuffer(vao, indices);
      glBindSampler(textureUnit, sampler);
      glDrawElementsBaseVertex(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, 0);
    }
  }
};

int DrawList() {
  Gpu gpu;
  Scene scene;
  ShaderSet set;
  RawDrawList raw;
  if (!gpu.Open() || !LoadScene(*gpu.d3d.GetDevice(), scene) || !set.Initialize(&gpu.d3d) || !raw.Create(scene.model))
    return 1;
  gpu::DeviceContext* context = gpu.d3d.GetDeviceContext();
  std::vector<glm::mat4> worlds;
  for (int i = 0; i < kDrawListLength; ++i)
    worlds.push_back(xm::Multiply(xm::Scaling(0.02f), xm::Translation(-0.9f + 0.009f * i, 0.0f, 0.5f)));
  const LightingBuffer lighting{};
  const GLuint texture = scene.modelTexture->GetTexture().GlName();
  const auto layer = [&] {
    scene.model.Bind(context);
    for (const glm::mat4& world : worlds)
      set.staticProgram.Render(context, scene.model.GetIndexCount(), world, xm::Identity(), xm::Identity(),
                               scene.modelTexture.get(), lighting);
  };
  const auto rawGl = [&] { raw.Draw(worlds, lighting, texture); };
  // Set once for both paths: raw.Draw touches neither framebuffer nor depth state and draws with
  // what these calls leave.
  context->OMSetRenderTargets({scene.colorTarget.get()}, scene.depthView.get());
  gpu.d3d.EnableDepthTest();
  // Odd, so the median is the true middle: of 41 sorted times, index 20 has 20 on each side.
  constexpr int kRounds = 41;
  std::vector<double> submit[2], total[2];
  // Layer and raw GL take turns within each round, so a slow spell of the machine hits both alike.
  // The extra round 0 is run and thrown away.
  for (int round = 0; round < kRounds + 1; ++round)
    for (int path = 0; path < 2; ++path) {
      const float clear[4] = {0, 0, 0, 1};
      context->ClearRenderTargetView(*scene.colorTarget, clear);
      context->ClearDepthStencilView(*scene.depthView, gpu::ClearDepth, 1.0f, 0);
      glFinish();
      const Clock::time_point start = Clock::now();
      path == 0 ? layer() : rawGl();
      const double submitted = Milliseconds(start);
      glFinish();
      if (round == 0) continue;  // both paths warm
      submit[path].push_back(submitted);
      total[path].push_back(Milliseconds(start));
    }
  const auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  std::printf("\n%d model draws (%u indices each, constant buffers refilled per draw), median of %d, ms:\n",
              kDrawListLength, scene.model.GetIndexCount(), kRounds);
  std::printf("  %-10s %10s %10s\n", "", "submit", "finished");
  std::printf("  %-10s %10.3f %10.3f\n", "layer", median(submit[0]), median(total[0]));
  std::printf("  %-10s %10.3f %10.3f\n", "raw GL", median(submit[1]), median(total[1]));
  // 2.10 ms against 2.00 ms gives 1.05. The goal is only printed: a higher ratio leaves the exit
  // status at 0.
  std::printf("  %-10s %10.3f %10.3f   (goal: at most 1.05)\n", "ratio", median(submit[0]) / median(submit[1]),
              median(total[0]) / median(total[1]));
  set.Shutdown();
  return 0;
}

// ---- The parent: children with a known shader cache ------------------------

int RunChild(const char* mode, const char* label, const std::string& cacheDir) {
  // Each measurement gets a process of its own, so nothing compiled in memory by an earlier one
  // can help it; only the cache directory carries over.
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("MESA_SHADER_CACHE_DIR", cacheDir.c_str(), 1);
    execl("/proc/self/exe", "bench_render_shader_set", "--child", mode, label, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::fflush(stdout);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
    const std::string mode = argv[2];
    const int result = mode == "programs" ? PerProgram(argv[3]) : mode == "startup" ? StartUp(argv[3]) : DrawList();
    if (result != 0) std::fprintf(stderr, "%s: could not set up (run from the game directory)\n", mode.c_str());
    std::fflush(stdout);
    return result;
  }
  // The last argument 0 keeps a value the user has set. The children inherit both variables.
  setenv("LP_NUM_THREADS", "4", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::printf("LP_NUM_THREADS=%s, target %dx%d\n", std::getenv("LP_NUM_THREADS"), kSize, kSize);
  // Flushed before the children start: with stdout in a pipe, the line would otherwise appear
  // after their tables.
  std::fflush(stdout);
  namespace fs = std::filesystem;
  const fs::path base = fs::temp_directory_path() / ("shader-cache-" + std::to_string(getpid()));
  const std::string programsCache = (base / "programs").string(), startUpCache = (base / "startup").string();
  fs::create_directories(programsCache);
  fs::create_directories(startUpCache);
  // A sum of exit codes, not a count: 1 and 127 give 128, and main only asks whether it is 0. A
  // failed child does not stop the later ones.
  int failures = 0;
  // The order makes the cache states: the cold child fills an empty directory, the warm one reads
  // it back. Start-up has its own directory, or its cold run would find the programs of part 1.
  failures += RunChild("programs", "cold", programsCache);
  failures += RunChild("programs", "warm", programsCache);
  failures += RunChild("startup", "cold", startUpCache);
  failures += RunChild("startup", "warm", startUpCache);
  failures += RunChild("drawlist", "warm", startUpCache);
  fs::remove_all(base);
  return failures == 0 ? 0 : 1;
}
