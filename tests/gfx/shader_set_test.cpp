// The ShaderSet on the real driver: every program is built from the game's
// shader files, each drawing program puts the expected pixels on screen for
// a tiny mesh, compile errors land in the right file, and a device failing
// at any creation leaves a set that shuts down cleanly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/regression_files.h"
#include "gfx/content_formats.h"
#include "gfx/shader_set.h"
#include "platform/gpu_testing.h"
#include "platform/missing_files.h"
#include "platform/shader_cache.h"
#include "platform/window.h"

namespace {

namespace fs = std::filesystem;
using Id = ShaderProgramId;

// Side of the square window and back buffer in pixels. Picture uses it as the row length when it
// indexes the pixels read back, so the two must agree.
constexpr int kSize = 64;
// Passed as world, view and projection, it makes vertex positions clip coordinates: x and y from
// -1 to 1 span the whole screen.
const glm::mat4 kIdentity = xm::Identity();

struct QuadVertex {
  float position[3], tex[2];
};
struct ParticleVertex {
  float position[3], tex[2], color[4];
};
struct LineVertex {
  float position[3], color[4];
};

struct Mesh {
  std::shared_ptr<gpu::Buffer> vertices, indices;
  uint32_t stride = 0, indexCount = 0;
  // The index format has to match the uint32_t indices MakeMesh uploads. Binding is separate from
  // drawing, so a test binds its mesh before it calls a program's Render.
  void Bind(gpu::DeviceContext* context, gpu::PrimitiveTopology topology = gpu::PrimitiveTopology::TriangleList) const {
    context->IASetVertexBuffers(0, vertices.get(), stride, 0);
    context->IASetIndexBuffer(indices.get(), gpu::Format::R32_UINT, 0);
    context->IASetPrimitiveTopology(topology);
  }
};

// Two clockwise triangles over the square of half-size h around the centre.
const std::vector<uint32_t> kQuadIndices = {0, 1, 2, 2, 1, 3};
// Clip space has y pointing up, so the top corners have y = 1. The quad's indices rely on this
// order: 0, 1, 2 runs TL, TR, BL and 2, 1, 3 runs BL, TR, BR, both clockwise.
const float kCorners[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};  // TL, TR, BL, BR

// Buffer size and stride both come from sizeof(Vertex), so the vertex struct must have the memory
// layout the program reads. A textured quad has 4 vertices of 20 bytes, 80 bytes in all. The
// buffers are immutable and get their contents at creation.
template <class Vertex>
Mesh MakeMesh(gpu::Device& device, const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
  Mesh mesh;
  mesh.vertices = device.CreateBuffer(
      {static_cast<uint32_t>(vertices.size() * sizeof(Vertex)), gpu::Usage::Immutable, gpu::BindVertexBuffer},
      vertices.data());
  mesh.indices = device.CreateBuffer(
      {static_cast<uint32_t>(indices.size() * 4), gpu::Usage::Immutable, gpu::BindIndexBuffer}, indices.data());
  mesh.stride = sizeof(Vertex);
  mesh.indexCount = static_cast<uint32_t>(indices.size());
  return mesh;
}

// Model vertices skinned to one joint with full weight.
Mesh ModelQuad(gpu::Device& device, float h, glm::vec3 normal = {0, 0, -1}, int joint = 0) {
  std::vector<ModelVertex> vertices;
  // Only x and y scale with h; the depth stays at 0.5. With identity matrices h = 1 fills the
  // screen and h = 0.25 covers 16 x 16 of the 64 x 64 pixels.
  for (const auto& c : kCorners)
    vertices.push_back({{c[0] * h, c[1] * h, 0.5f}, {normal.x, normal.y, normal.z}, {0, 0}, {}, {joint, 0, 0, 0},
                        {1, 0, 0, 0}});
  return MakeMesh(device, vertices, kQuadIndices);
}

Mesh ScreenQuad(gpu::Device& device) {
  std::vector<QuadVertex> vertices;
  // Texture v runs downwards while clip y runs upwards, hence the flip: the top left corner (-1,
  // 1) gets (0, 0) and the bottom right (1, -1) gets (1, 1).
  for (const auto& c : kCorners) vertices.push_back({{c[0], c[1], 0.5f}, {(c[0] + 1) / 2, (1 - c[1]) / 2}});
  return MakeMesh(device, vertices, kQuadIndices);
}

std::shared_ptr<gpu::ShaderResourceView> SolidTexture(gpu::Device& device, glm::u8vec4 color, bool cube = false) {
  const std::vector<glm::u8vec4> texels(4, color);
  gpu::Texture2DDesc desc{2, 2, 1, cube ? 6u : 1u, gpu::Format::R8G8B8A8_UNORM, 1, 0, gpu::Usage::Immutable,
                          gpu::BindShaderResource, cube};
  // A row is 2 texels of 4 bytes, so 8 bytes, and a face is 16. For a cube the six entries point
  // at the same texels, which gives each face the same colour.
  const std::vector<gpu::SubresourceData> faces(desc.arraySize, {texels.data(), 8, 16});
  return device.CreateShaderResourceView(device.CreateTexture2D(desc, faces),
                                         {gpu::Format::R8G8B8A8_UNORM, cube, 0, 1});
}

// Float texels keep a value such as 0.2 without rounding it to a byte first. At 16 bytes a texel,
// a row takes 32 bytes and the image 64.
std::shared_ptr<gpu::ShaderResourceView> FloatTexture(gpu::Device& device, glm::vec4 color) {
  const std::vector<glm::vec4> texels(4, color);
  gpu::Texture2DDesc desc{2, 2, 1, 1, gpu::Format::R32G32B32A32_FLOAT, 1, 0, gpu::Usage::Immutable,
                          gpu::BindShaderResource};
  return device.CreateShaderResourceView(device.CreateTexture2D(desc, {{texels.data(), 32, 64}}),
                                         {gpu::Format::R32G32B32A32_FLOAT});
}

glm::ivec3 ToBytes(glm::vec3 color) { return glm::ivec3(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f)); }
glm::vec3 ToUnit(glm::u8vec4 color) { return glm::vec3(color) / 255.0f; }

class Picture {
 public:
  explicit Picture(std::vector<uint8_t> rgba) : pixels(std::move(rgba)) {}
  glm::ivec3 At(int x, int y) const {
    // Four bytes per pixel, top row first. Coordinates are not checked, so x and y must lie in 0
    // to kSize - 1.
    const uint8_t* p = &pixels[(y * kSize + x) * 4];
    return {p[0], p[1], p[2]};
  }
  glm::ivec3 Centre() const { return At(kSize / 2, kSize / 2); }
  // Mean position of the pixels that are not the clear colour; (-1, -1) if none.
  glm::vec2 Centroid(glm::ivec3 clear) const {
    glm::vec2 sum(0);
    int count = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (At(x, y) != clear) {
          // Counts pixel centres, so a quad covering columns 24 to 39 averages to exactly 32, the
          // middle of the screen, and not 31.5.
          sum += glm::vec2(x + 0.5f, y + 0.5f);
          ++count;
        }
    return count ? sum / static_cast<float>(count) : glm::vec2(-1);
  }
  // Compares the raw bytes, alpha included and without tolerance; ExpectColor is the lenient
  // check.
  bool operator==(const Picture& other) const { return pixels == other.pixels; }

 private:
  std::vector<uint8_t> pixels;
};

// The tolerance is in steps of 1/255 and leaves room for rounding in the shader and in the target.
void ExpectColor(glm::ivec3 actual, glm::ivec3 expected, int tolerance = 3) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

// Camera 10 units in front, key light straight into the screen, fill from above.
LightingBuffer SceneLighting(glm::vec3 keyColor) {
  // The braces reset the whole buffer first, so fields not assigned below hold no leftover values.
  LightingBuffer lighting{};
  lighting.colorA = glm::vec4(keyColor, 1);
  lighting.directionA = {0, 0, 1};
  lighting.directionB = {0, -1, 0, 1};
  lighting.cameraPosition = {0, 0, -10, 1};
  return lighting;
}

// Must stay the same colour as the one in Clear(). Tests take it to mean that nothing was drawn,
// so a program whose output is pure blue would count as invisible.
const glm::ivec3 kClear{0, 0, 255};

// The window, device and shader set are created once and shared by the tests of the suite, so
// state such as the hologram's time carries over from one test to the next. The context and device
// pointers are fetched anew for each test.
class ShaderSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = platform::Window::Create("Gearwrack", kSize, kSize).release();
    // Leaves ready false, so SetUp fails each test with a plain message instead of using a null
    // device.
    if (!window) return;
    d3d = new Direct3DContext;
    shaders = new ShaderSet;
    // The shader set needs a working device; the && skips it when the device's initialisation
    // fails.
    ready = d3d->Initialize(kSize, kSize, *window, 100.0f, 0.1f) && shaders->Initialize(d3d);
  }
  static void TearDownTestSuite() {
    // Tears down in reverse order of creation: shader objects go while the device still exists,
    // and the device before its window. The null checks cover a setup that stopped at the window.
    if (shaders) shaders->Shutdown();
    if (d3d) d3d->Shutdown();
    delete shaders;
    delete d3d;
    delete window;
  }
  void SetUp() override {
    // A failed assertion here returns before the null d3d pointer could be used, and the test body
    // is then not run.
    ASSERT_TRUE(ready);
    context = d3d->GetDeviceContext();
    device = d3d->GetDevice();
    Clear();
  }
  // Switches the injected failure off even when a test stopped at an ASSERT in between; otherwise
  // the next test's creations would inherit it.
  void TearDown() override { gpu::testing::FailCreationNumber(-1); }

  void Clear() {
    const float blue[4] = {0, 0, 1, 1};
    context->ClearRenderTargetView(*d3d->backBufferTarget, blue);
    // The quads of these tests share the depth 0.5. Without a fresh depth buffer, a second draw
    // would be tested against the depth the first one left.
    context->ClearDepthStencilView(*d3d->depthStencilView, gpu::ClearDepth, 1.0f, 0);
  }
  Picture Read() { return Picture(d3d->swapChain->ReadBackBuffer()); }

  static platform::Window* window;
  static Direct3DContext* d3d;
  static ShaderSet* shaders;
  static bool ready;
  gpu::DeviceContext* context = nullptr;
  gpu::Device* device = nullptr;
};
platform::Window* ShaderSetTest::window = nullptr;
Direct3DContext* ShaderSetTest::d3d = nullptr;
ShaderSet* ShaderSetTest::shaders = nullptr;
bool ShaderSetTest::ready = false;

TEST_F(ShaderSetTest, EveryProgramAndTheSkyTextureIsCreated) {
  for (const ShaderProgramSource& source : ShaderProgramSources())
    EXPECT_TRUE(shaders->Program(source.id).IsCreated()) << source.name;
  EXPECT_NE(shaders->skyTexture, nullptr);
}

// The key's heading (0, 0, 1) tilted down to 50 degrees above the ground:
// the direction towards the light.
const glm::vec3 kToKey = -glm::normalize(glm::vec3(0, -1.2f, 1));

// Key 0.5 from 50 degrees above the facing of a quad seen head-on: ambient
// 0.35 + key 0.5 x cos, plus the key's highlight 0.25 x 0.5 x (n . h)^24.
TEST_F(ShaderSetTest, StaticProgramLightsItsTexture) {
  const glm::u8vec4 albedo{200, 100, 40, 255};
  const auto texture = SolidTexture(*device, albedo);
  const Mesh quad = ModelQuad(*device, 1.0f);
  quad.Bind(context);
  ASSERT_TRUE(shaders->staticProgram.Render(context, quad.indexCount, kIdentity, kIdentity, kIdentity, texture.get(),
                                            SceneLighting(glm::vec3(0.5f))));
  // The quad faces the camera, so normal and toCamera are equal. Their dot product with kToKey is
  // about 0.64, which makes the diffuse factor 0.35 + 0.25 x 0.5 x 0.64 = 0.43. The highlight
  // term, 0.125 x 0.906^24, adds about 3 steps of 255 to each channel.
  const glm::vec3 normal(0, 0, -1), toCamera(0, 0, -1);
  const float highlight = std::pow(glm::dot(normal, glm::normalize(kToKey + toCamera)), 24.0f);
  // The quad stands upright: the key light reaches it at a quarter.
  ExpectColor(Read().Centre(),
              ToBytes(ToUnit(albedo) * (0.35f + 0.25f * 0.5f * glm::dot(normal, kToKey)) + 0.125f * highlight));
}

TEST_F(ShaderSetTest, CelProgramShadesByTheDrawFlags) {
  const glm::u8vec4 albedoBytes{100, 150, 200, 255};
  const glm::vec3 albedo = ToUnit(albedoBytes);
  // The overlay's alpha of 128 as a fraction, about 0.5. Only the frozen look's expected colour
  // uses it: its mix weight is 0.35 + 0.45 x 0.5, about 0.58.
  const float frost = 128 / 255.0f;
  const auto texture = SolidTexture(*device, albedoBytes);
  const auto overlay = SolidTexture(*device, {0, 0, 0, 128});
  // Facing the camera the key falls in the full band; tilted it falls in
  // the 0.7 band and the edge sits between the normal rim threshold (0.62)
  // and the low-health one (0.5). A lit bomb keeps that shading under its
  // orange tint and glow.
  const glm::vec3 glow(1, 0.45f, 0.05f);
  // Unit length by construction, with 0.45 towards the camera. The rim value is 1 - 0.45 = 0.55,
  // which is over the low-health threshold of 0.5 but under the normal one of 0.62.
  const glm::vec3 tilted{std::sqrt(1 - 0.45f * 0.45f), 0, -0.45f};
  struct Case {
    const char* name;
    DrawFlags flags;
    glm::vec3 normal;
    glm::vec3 expected;
  };
  // The flags are positional: hit, bomb robot, frozen, low health. The bomb flag alone changes
  // nothing and turns the hit's white flash into the orange look; frozen overrides both. Sums may
  // pass 1, as red does at low health, and are clamped by ToBytes.
  const Case cases[] = {
      {"normal", {}, {0, 0, -1}, albedo},
      {"bomb robot alone", {false, true, false, false}, {0, 0, -1}, albedo},
      {"hit flash", {true, false, false, false}, {0, 0, -1}, glm::mix(albedo, glm::vec3(1), 0.7f)},
      {"bomb robot hit", {true, true, false, false}, {0, 0, -1}, albedo * glm::mix(glm::vec3(1), glow * 1.8f, 0.65f) + glow * 0.15f},
      {"bomb robot hit, tilted", {true, true, false, false}, tilted,
       albedo * 0.7f * glm::mix(glm::vec3(1), glow * 1.8f, 0.65f) + glow * (0.15f + 0.35f * (1 - 0.45f))},
      {"frozen wins", {true, true, true, false}, {0, 0, -1},
       glm::mix(albedo * glm::vec3(0.5f, 0.75f, 1), glm::vec3(0.8f, 0.95f, 1), 0.35f + 0.45f * frost)},
      {"tilted", {}, tilted, albedo * 0.7f},
      {"tilted at low health", {false, false, false, true}, tilted, albedo * 0.7f + glm::vec3(1, 0.1f, 0.05f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp clears only once per test, so each case has to wipe the colour and depth of the one
    // before.
    Clear();
    const Mesh quad = ModelQuad(*device, 1.0f, c.normal);
    quad.Bind(context);
    ASSERT_TRUE(shaders->celProgram.Render(context, quad.indexCount, kIdentity, kIdentity, kIdentity, texture.get(),
                                           overlay.get(), SceneLighting(glm::vec3(1)), {}, c.flags));
    ExpectColor(Read().Centre(), ToBytes(c.expected));
  }
}

// The opaque variants put the very bytes of their programs on screen for an
// opaque texture under dark point lights, across key bands, rims, highlights
// and the cel program's looks.
TEST_F(ShaderSetTest, OpaqueVariantsDrawWhatTheirProgramsDraw) {
  const auto texture = SolidTexture(*device, {100, 150, 200, 255});
  const auto overlay = SolidTexture(*device, {0, 0, 0, 128});
  // Draws one picture from scratch with either the opaque variant or its full program, all other
  // inputs being equal. The checks inside are EXPECT because ASSERT does not compile in a lambda
  // that returns a value.
  const auto draw = [&](bool opaque, glm::vec3 normal, DrawFlags flags, bool cel) {
    Clear();
    const Mesh quad = ModelQuad(*device, 1.0f, normal);
    quad.Bind(context);
    const LightingBuffer lighting = SceneLighting(glm::vec3(0.8f));
    if (cel) {
      CelProgram& program = opaque ? shaders->celOpaqueProgram : shaders->celProgram;
      EXPECT_TRUE(program.Render(context, quad.indexCount, kIdentity, kIdentity, kIdentity, texture.get(),
                                 overlay.get(), lighting, {}, flags));
    } else {
      StaticProgram& program = opaque ? shaders->staticOpaqueProgram : shaders->staticProgram;
      EXPECT_TRUE(program.Render(context, quad.indexCount, kIdentity, kIdentity, kIdentity, texture.get(), lighting));
    }
    return Read();
  };
  // Head-on, oblique, edge-on to the camera, and one that is not of unit length (about 0.92), so
  // both variants also have to treat such a normal alike.
  const glm::vec3 normals[] = {{0, 0, -1}, glm::normalize(glm::vec3(0.6f, 0.3f, -0.45f)), {0, 1, 0}, {0.9f, 0, -0.2f}};
  const DrawFlags flags[] = {{}, {true, false, false, false}, {true, true, false, false}, {false, false, true, true}};
  for (const glm::vec3& normal : normals) {
    SCOPED_TRACE(testing::Message() << "normal " << normal.x << " " << normal.y << " " << normal.z);
    EXPECT_TRUE(draw(true, normal, {}, false) == draw(false, normal, {}, false)) << "static";
    for (const DrawFlags& f : flags) EXPECT_TRUE(draw(true, normal, f, true) == draw(false, normal, f, true)) << "cel";
  }
}

// Joints go in as stored and world transposed: a joint moving right and a
// world moving up both show where the row-vector convention puts them.
TEST_F(ShaderSetTest, CelProgramPlacesThePose) {
  const auto texture = SolidTexture(*device, {255, 255, 255, 255});
  const glm::mat4 right = xm::Translation(0.5f, 0, 0);
  std::vector<glm::mat4> longPalette(60, kIdentity);
  // Index 49 is the last of the 50 joints in use. The quad is bound to it, so cutting the palette
  // one joint too short would leave the quad in the centre.
  longPalette[49] = right;
  struct Case {
    const char* name;
    std::vector<glm::mat4> palette;
    int vertexJoint;
    glm::mat4 world;
    glm::vec2 centroid;
  };
  // Half a clip unit is 16 of the 64 pixels, so moving right takes the centre from 32 to 48.
  // Moving up takes it to 16, because rows count from the top.
  const Case cases[] = {
      {"no joints: bind pose", {}, 0, kIdentity, {32, 32}},
      {"one joint", {right}, 0, kIdentity, {48, 32}},
      {"joint and world", {right}, 0, xm::Translation(0, 0.5f, 0), {48, 16}},
      {"60 joints: the first 50 are used", longPalette, 49, kIdentity, {48, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    const Mesh quad = ModelQuad(*device, 0.25f, {0, 0, -1}, c.vertexJoint);
    quad.Bind(context);
    ASSERT_TRUE(shaders->celProgram.Render(context, quad.indexCount, c.world, kIdentity, kIdentity, texture.get(),
                                           nullptr, SceneLighting(glm::vec3(1)), c.palette, {}));
    const glm::vec2 centroid = Read().Centroid(kClear);
    EXPECT_NEAR(centroid.x, c.centroid.x, 1.0f);
    EXPECT_NEAR(centroid.y, c.centroid.y, 1.0f);
  }
}

TEST_F(ShaderSetTest, PostProcessMultipliesTheSceneByTheBrightness) {
  const glm::vec3 scene{0.2f, 0.3f, 0.1f};
  const auto sceneTexture = FloatTexture(*device, glm::vec4(scene, 1));
  const Mesh quad = ScreenQuad(*device);
  for (float setting : {0.0f, 0.35f, 1.0f}) {
    SCOPED_TRACE(setting);
    // For the settings 0, 0.35 and 1 this gives 0.5, 1.2 and 2.5. At 2.5 the scene (0.2, 0.3, 0.1)
    // becomes (0.5, 0.75, 0.25), still below the clamp, so the products can be compared directly.
    const float b = 0.5f + 2.0f * setting;
    Clear();
    quad.Bind(context);
    ASSERT_TRUE(shaders->postProcessProgram.Render(context, quad.indexCount, kIdentity, kIdentity, kIdentity,
                                                   sceneTexture.get(), d3d->depthShaderView.get(),
                                                   glm::vec4(b, b, b, 1)));
    ExpectColor(Read().Centre(), ToBytes(scene * b));
  }
}

TEST_F(ShaderSetTest, HologramMovesWithItsAccumulatedTime) {
  const auto texture = SolidTexture(*device, {128, 128, 128, 255});
  const Mesh quad = ModelQuad(*device, 1.0f);
  HologramProgram& hologram = shaders->hologramProgram;
  // Read instead of assumed zero: the program belongs to the shared set, and its time keeps adding
  // up over every draw.
  const float start = hologram.hologramTime;
  std::vector<Picture> pictures;
  for (float elapsed : {0.25f, 0.5f}) {
    Clear();
    quad.Bind(context);
    ASSERT_TRUE(hologram.Render(context, quad.indexCount, kIdentity, kIdentity, kIdentity, texture.get(),
                                SceneLighting(glm::vec3(1)), {}, elapsed));
    pictures.push_back(Read());
    EXPECT_NE(pictures.back().Centroid(kClear), glm::vec2(-1)) << "the hologram is visible";
  }
  // The last argument is the time since the previous draw, not an absolute time: 0.25 + 0.5 adds
  // up to 0.75.
  EXPECT_FLOAT_EQ(hologram.hologramTime, start + 0.75f);
  EXPECT_FALSE(pictures[0] == pictures[1]) << "the scan lines move with time";
}

// The programs that draw one mesh with plain texturing, each with the colour
// its shader promises at the centre of the screen.
TEST_F(ShaderSetTest, TexturedProgramsDrawTheirColours) {
  // Textures of one colour keep the result independent of where they are sampled, so the fire's
  // distortion cannot move the expected value.
  const auto fireColor = SolidTexture(*device, {200, 100, 0, 255});
  const auto noise = SolidTexture(*device, {128, 128, 0, 255});
  const auto opaqueMask = SolidTexture(*device, {255, 0, 0, 255});
  const auto thinMask = SolidTexture(*device, {77, 0, 0, 255});
  const auto plain = SolidTexture(*device, {10, 200, 30, 255});
  const auto grey = SolidTexture(*device, {200, 200, 200, 255});
  const auto sky = SolidTexture(*device, {50, 60, 70, 255}, /*cube=*/true);
  const Mesh quad = ScreenQuad(*device);
  const Mesh model = ModelQuad(*device, 1.0f);
  std::vector<ParticleVertex> particles;
  for (const auto& c : kCorners) particles.push_back({{c[0], c[1], 0.5f}, {0, 0}, {0.5f, 1, 0.25f, 1}});
  const Mesh particleQuad = MakeMesh(*device, particles, kQuadIndices);
  FireParameters fire;
  fire.distortion1 = fire.distortion2 = fire.distortion3 = {0.1f, 0.2f};
  fire.distortionScale = 0.8f;
  fire.distortionBias = 0.5f;

  struct Case {
    const char* name;
    const Mesh* mesh;
    // Captures the test's locals by reference and runs only in the loop below, after the screen is
    // cleared and the mesh bound.
    std::function<bool()> draw;
    glm::ivec3 expected;
  };
  // The particle row multiplies texture and vertex colour: 200 x (0.5, 1, 0.25) = (100, 200, 50).
  const Case cases[] = {
      {"texture", &quad,
       [&] { return shaders->textureProgram.Render(context, 6, kIdentity, kIdentity, kIdentity, plain.get()); },
       {10, 200, 30}},
      {"particle tinted by its vertex colour", &particleQuad,
       [&] { return shaders->particleProgram.Render(context, 6, kIdentity, kIdentity, kIdentity, grey.get()); },
       {100, 200, 50}},
      {"sky cube", &model,
       [&] { return shaders->skyboxProgram.Render(context, 6, kIdentity, kIdentity, kIdentity, sky.get()); },
       {50, 60, 70}},
      {"sky without a texture is black", &model,
       [&] { return shaders->skyboxProgram.Render(context, 6, kIdentity, kIdentity, kIdentity, nullptr); },
       {0, 0, 0}},
      // Full mask: 40 % towards the white-hot core colour.
      {"fire", &quad,
       [&] {
         // Expected is 60 % fire colour plus 40 % core colour: red 120 + 102 = 222, green 60 +
         // 96.9, about 157, and blue 71.
         return shaders->fireProgram.Render(context, 6, kIdentity, kIdentity, kIdentity, fireColor.get(), noise.get(),
                                            opaqueMask.get(), fire);
       },
       ToBytes(glm::mix(glm::vec3(200, 100, 0) / 255.0f, glm::vec3(1, 0.95f, 0.7f), 0.4f))},
      {"fire outside its mask", &quad,
       [&] {
         // A mask of 77 / 255, about 0.3, is low enough for the shader to write nothing, so the
         // clear colour has to survive.
         return shaders->fireProgram.Render(context, 6, kIdentity, kIdentity, kIdentity, fireColor.get(), noise.get(),
                                            thinMask.get(), fire);
       },
       kClear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    c.mesh->Bind(context);
    ASSERT_TRUE(c.draw());
    ExpectColor(Read().Centre(), c.expected);
  }
}

TEST_F(ShaderSetTest, DebugLinesKeepTheirColour) {
  // The small offset picks the pixel row: y = 0.01 lands at (1 - 0.01) / 2 x 64 = 31.7, inside row
  // 31. At y = 0 the line would lie on the border between rows 31 and 32.
  const std::vector<LineVertex> line = {{{-1, 0.01f, 0.5f}, {1, 0, 1, 1}}, {{1, 0.01f, 0.5f}, {1, 0, 1, 1}}};
  const Mesh mesh = MakeMesh(*device, line, {0, 1});
  mesh.Bind(context, gpu::PrimitiveTopology::LineList);
  // This program takes its matrices and its draw call separately, and the matrices have to be set
  // first.
  ASSERT_TRUE(shaders->debugLineProgram.SetParameters(context, kIdentity, kIdentity, kIdentity));
  shaders->debugLineProgram.Draw(context, 2);
  const Picture picture = Read();
  EXPECT_EQ(picture.At(10, 31), glm::ivec3(255, 0, 255));
  EXPECT_EQ(picture.At(10, 20), kClear);
}

// ---- Start-up failures in a working directory of their own -------------

class ScratchDirectory {
 public:
  // Moves the whole process into a fresh directory, so relative paths to shaders, the sky texture
  // and error files resolve there, and tests can damage the copied shaders without touching the
  // real ones.
  ScratchDirectory() : previous(fs::current_path()) {
    // The process id keeps parallel test runs apart. Within one process the name is fixed, so two
    // instances alive at once would wipe each other's files.
    path = fs::path(::testing::TempDir()) / ("shader-set-" + std::to_string(getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    fs::copy(previous / kShaderDirectory, path / kShaderDirectory, fs::copy_options::recursive);
    fs::current_path(path);
  }
  ~ScratchDirectory() {
    // Goes back first, so that the process does not stand in the directory being deleted and later
    // tests find their relative paths again.
    fs::current_path(previous);
    fs::remove_all(path);
  }
  // A copy would restore and delete a second time when it is destroyed.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

 private:
  fs::path previous, path;
};

// Reads in binary mode, as it also loads cache entries. A file that cannot be opened gives an
// empty string.
std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST_F(ShaderSetTest, CompileErrorsGoToTheProgramsErrorFile) {
  struct Case {
    const char* brokenFile;
    const char* errorFile;
    const char* otherFile;
  };
  // The particle shader reports to a different error file than the other two. Each row also names
  // the file that must not appear, and the last one breaks a vertex shader instead of a pixel
  // shader.
  const Case cases[] = {{"ParticleShader.ps", "shader-error.txt", "ShaderErrors.txt"},
                        {"CelShaderPixel.ps", "ShaderErrors.txt", "shader-error.txt"},
                        {"PostProcess.vs", "ShaderErrors.txt", "shader-error.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brokenFile);
    ScratchDirectory scratch;
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // start-up. Being longer than the new message, it would leave a tail behind if the file were
    // not truncated.
    std::ofstream(c.errorFile) << "left over from an earlier run, much longer than any message could be";
    // Appends a declaration that never closes, so the file can still be read but no longer
    // compiles.
    std::ofstream(std::string(kShaderDirectory) + c.brokenFile, std::ios::app) << "\nfloat4 broken(\n";
    // A set of its own on the suite's device, so its failed start-up leaves the shared programs
    // intact.
    ShaderSet set;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(set.Initialize(d3d));
    const std::string box = ::testing::internal::GetCapturedStderr();
    const std::string message = ReadText(c.errorFile);
    EXPECT_NE(message.find(c.brokenFile), std::string::npos) << message;
    // The error box names the file and the compiler's first line.
    EXPECT_NE(box.find("[Error] Error: cannot compile the shader " + std::string(kShaderDirectory) + c.brokenFile +
                       ": " + message.substr(0, message.find('\n'))),
              std::string::npos)
        << box;
    EXPECT_EQ(message.find("left over"), std::string::npos) << "the old content is replaced";
    EXPECT_FALSE(fs::exists(c.otherFile));
    set.Shutdown();
  }
}

TEST_F(ShaderSetTest, MissingShaderFailsWithoutAnErrorFile) {
  ScratchDirectory scratch;
  fs::remove(std::string(kShaderDirectory) + "Fire.vs");
  ShaderSet set;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(set.Initialize(d3d));
  const std::string box = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(box.find("[Error] Error: cannot read the shader source " + std::string(kShaderDirectory) + "Fire.vs"),
            std::string::npos)
      << box;
  EXPECT_FALSE(fs::exists("ShaderErrors.txt"));
  EXPECT_FALSE(fs::exists("shader-error.txt"));
  // The hologram program is created after the fire program, so it must not exist once the fire
  // program has failed.
  EXPECT_FALSE(set.hologramProgram.IsCreated()) << "creation stops at the failing program";
  set.Shutdown();
}

TEST_F(ShaderSetTest, MissingSkyTextureDoesNotStopStartUp) {
  ScratchDirectory scratch;  // holds the shaders but no "NewSkyBox.dds"
  ShaderSet set;
  EXPECT_TRUE(set.Initialize(d3d));
  EXPECT_EQ(set.skyTexture, nullptr);
  EXPECT_TRUE(set.hologramProgram.IsCreated());
  set.Shutdown();
}

TEST_F(ShaderSetTest, TruncatedSkyTextureIsReportedAndDoesNotStopStartUp) {
  ScratchDirectory scratch;
  // The process already stands in the scratch directory here, so the source path must not depend
  // on the working directory.
  fs::copy_file(RegressionFile("dds/truncated-cube.dds"), "NewSkyBox.dds");
  // The list of missing files is shared by the whole process. It is emptied first so that exactly
  // one entry can be expected, and again at the end so the entry does not reach other tests.
  platform::ForgetMissingFiles();
  ShaderSet set;
  EXPECT_TRUE(set.Initialize(d3d));
  EXPECT_EQ(set.skyTexture, nullptr);
  ASSERT_EQ(platform::MissingFiles().size(), 1u);
  // rfind with position 0 matches only at the start, so this is a prefix check and the rest of the
  // message stays free.
  EXPECT_EQ(platform::MissingFiles()[0].rfind("NewSkyBox.dds (DDS file holds 32768 bytes of image data", 0), 0u)
      << platform::MissingFiles()[0];
  platform::ForgetMissingFiles();
  set.Shutdown();
}

// Each creation of Initialize fails in turn: those of the programs fail
// start-up, the sky texture's and the warm-up's do not, and every outcome
// shuts down to nothing.
TEST_F(ShaderSetTest, FailureAtEveryCreationShutsDownCleanly) {
  int programCreations = 0;
  // Counts what the programs create: two objects each, plus one per constant buffer and sampler. A
  // program with 2 buffers and 1 sampler counts 5. Another object per program would need the 2
  // changed.
  for (const ShaderProgramSource& source : ShaderProgramSources())
    programCreations += 2 + static_cast<int>(source.constantBuffers.size() + source.samplers.size());
  int failedStartUps = 0;
  bool skyMissing = false;
  // The 40 extra rounds reach past the programs into the creations for the sky texture and the
  // warm-up.
  for (int failing = 0; failing < programCreations + 40; ++failing) {
    ShaderSet set;
    // A sky texture kept from the round before would skip its creations, and the failing number
    // would then hit something else.
    d3d->GetDevice()->Content().Clear();  // every start-up reads the sky anew, as the first one does
    gpu::testing::FailCreationNumber(failing);
    const bool started = set.Initialize(d3d);
    // Switched off before Shutdown and the checks, so only creations inside Initialize can fail.
    gpu::testing::FailCreationNumber(-1);
    failedStartUps += !started;
    // Notes that at least one round hit the sky texture: start-up succeeded, yet there is no
    // texture.
    skyMissing |= started && !set.skyTexture;
    set.Shutdown();
    for (const ShaderProgramSource& source : ShaderProgramSources())
      EXPECT_FALSE(set.Program(source.id).IsCreated()) << failing << " " << source.name;
    EXPECT_EQ(set.skyTexture, nullptr);
  }
  // The first programCreations rounds fail one creation of a program each, and the later rounds
  // must all start, so the two counts have to match exactly.
  EXPECT_EQ(failedStartUps, programCreations);
  EXPECT_TRUE(skyMissing);

  // The context came through every warm-up as it was: the suite's set still draws.
  const auto texture = SolidTexture(*device, {255, 255, 255, 255});
  const Mesh quad = ModelQuad(*device, 1.0f);
  quad.Bind(context);
  ASSERT_TRUE(shaders->staticProgram.Render(context, quad.indexCount, kIdentity, kIdentity, kIdentity, texture.get(),
                                            SceneLighting(glm::vec3(0))));
  // With a black key light only the ambient share remains: 0.35 of white, which is byte 89.
  ExpectColor(Read().Centre(), ToBytes(glm::vec3(0.35f)));
}

// A program that was never created (or was shut down) refuses to draw.
TEST_F(ShaderSetTest, ProgramWithoutGpuObjectsDoesNotDraw) {
  ShaderSet set;
  const Mesh quad = ModelQuad(*device, 1.0f);
  quad.Bind(context);
  EXPECT_FALSE(set.celProgram.Render(context, quad.indexCount, kIdentity, kIdentity, kIdentity, nullptr, nullptr,
                                     SceneLighting(glm::vec3(1)), {}, {}));
  // Returning false is not enough: the back buffer must also still hold the clear colour.
  EXPECT_EQ(Read().Centre(), kClear);
}

// Kept translations that checksum well but hold text the driver refuses (a
// hand-made entry, or one from a translator that went wrong) are made again
// from the sources instead of stopping start-up, and replaced.
TEST_F(ShaderSetTest, AKeptTranslationTheDriverRefusesIsMadeAgain) {
  const fs::path cache = fs::path(::testing::TempDir()) / ("refused-translations-" + std::to_string(getpid()));
  fs::remove_all(cache);
  platform::ShaderCompiler compiler(cache.string());
  TexturedProgram first{ShaderProgramId::Texture};
  // Fills the empty cache with this program's vertex and pixel translations, the two entries
  // altered below.
  ASSERT_TRUE(first.Initialize(device, compiler));
  int poisoned = 0;
  for (const auto& entry : fs::directory_iterator(cache)) {
    const std::string bytes = ReadText(entry.path().string());
    platform::Sha256Digest key;
    // An entry decodes only with its own key, so the key is taken from the file itself instead of
    // being worked out again from the sources.
    std::copy_n(bytes.begin() + 12, key.size(), key.begin());  // after the magic and the version
    platform::CompiledShader shader;
    const std::span<const uint8_t> view(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // The file name does not tell the stage, so both are tried. The view covers the bytes read
    // earlier, so rewriting the file inside the loop does not affect the second try.
    for (platform::ShaderStage stage : {platform::ShaderStage::Vertex, platform::ShaderStage::Pixel})
      if (platform::DecodeShaderCacheEntry(view, key, stage, shader)) {
        shader.glsl = "#version 450\nthis is not a shader\n";
        // Encoding again gives the altered text a valid checksum, so the entry passes the cache's
        // own checks and only the driver can refuse it.
        std::ofstream(entry.path(), std::ios::binary) << platform::EncodeShaderCacheEntry(key, shader);
        ++poisoned;
      }
  }
  // Makes sure both stages were altered; otherwise the second start-up could succeed without
  // making anything again.
  ASSERT_EQ(poisoned, 2);

  TexturedProgram second{ShaderProgramId::Texture};
  EXPECT_TRUE(second.Initialize(device, compiler));
  // Asks the compiler directly for the same program. Coming from the cache without the refused
  // text shows that the second Initialize wrote good entries back, not just that it got round the
  // bad ones.
  const auto again = compiler.CompileProgram(std::string(kShaderDirectory) + "Texture.vs", "TextureVertexShader",
                                             std::string(kShaderDirectory) + "Texture.ps", "TexturePixelShader");
  EXPECT_TRUE(again.program.vertex.fromCache && again.program.pixel.fromCache);
  EXPECT_EQ(again.program.pixel.glsl.find("this is not a shader"), std::string::npos) << "the entries are replaced";
  first.Shutdown();
  second.Shutdown();
  fs::remove_all(cache);
}

}  // namespace
