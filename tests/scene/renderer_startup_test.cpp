// The renderer's set-up against a device that refuses one creation: every
// GPU creation of Initialize fails in turn. A failure in a step that must
// succeed makes Initialize return false; one in a step that may fail (scene
// and preview meshes, the sky texture, the warm-up, the UI textures, the
// debug lines, the screen quad) leaves a renderer that still draws its menu
// frame. Either way Shutdown leaves nothing behind.
#include <gtest/gtest.h>
#include <epoxy/gl.h>

#include <map>
#include <string>

#include "input/input_state.h"
#include "platform/gpu_testing.h"
#include "platform/system.h"
#include "platform/window.h"
#include "scene/renderer.h"
#include "ui/ui_manager.h"

namespace {

// The step a failed Initialize stopped at, read from what it had made.
std::string FailedStep(const Renderer& r) {
  if (!r.shaders) return "device";
  if (!r.playerCamera) return "shader programs";
  if (!r.arialFont && !r.comicSansFont) return "sprite batch";  // one failure cannot stop both fonts
  if (!r.arialFont || !r.comicSansFont) return "fonts";
  if (!r.overlayRasterizer || !r.overlayBlendState || !r.overlayDepthState) return "overlay states";
  if (!r.previewTarget.GetShaderResourceView()) return "preview target";
  if (!r.pistolPreview) return "preview quad";
  if (!r.sceneTarget.GetShaderResourceView()) return "scene target";
  if (!r.webbedTexture || !r.webOverlayTexture) return "web textures";
  return "none";
}

// True when the next creation fails: Initialize used every creation before it.
bool NextCreationFails(Renderer& renderer) {
  const uint32_t bytes[4] = {};
  return !renderer.GetContext()->GetDevice()->CreateBuffer({sizeof bytes, gpu::Usage::Default, gpu::BindVertexBuffer},
                                                           bytes);
}

class RendererStartUpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::SetUnattended(true);
    window = platform::Window::Create("Gearwrack", 1920, 1080).release();
  }
  static void TearDownTestSuite() {
    delete window;
    window = nullptr;
  }
  void SetUp() override { ASSERT_NE(window, nullptr); }
  void TearDown() override { gpu::testing::FailCreationNumber(-1); }

  // Initialize with creation `failing` refused.
  static bool InitializeFailing(Renderer& renderer, InputState& input, int failing) {
    gpu::testing::FailCreationNumber(failing);
    const bool started = renderer.Initialize(1920, 1080, *window, &input);
    return started;
  }
  static void ExpectShutDown(Renderer& renderer) {
    renderer.Shutdown();
    EXPECT_EQ(renderer.GetContext(), nullptr);
    EXPECT_EQ(renderer.shaders, nullptr);
    EXPECT_EQ(renderer.GetUIManager(), nullptr);
    EXPECT_EQ(renderer.GetSpriteBatch(), nullptr);
    EXPECT_EQ(renderer.sceneTarget.GetTexture(), nullptr);
    EXPECT_EQ(renderer.pistolPreview, nullptr);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }

  static platform::Window* window;
};
platform::Window* RendererStartUpTest::window = nullptr;

// The device's own creations come first; each refusal but the sky
// rasterizer's (which the device survives) stops start-up.
TEST_F(RendererStartUpTest, DeviceRefusalsFailStartUp) {
  int refusals = 0;
  for (int failing = 0; failing < 100; ++failing) {
    SCOPED_TRACE(failing);
    InputState input;
    Renderer renderer;
    const bool started = InitializeFailing(renderer, input, failing);
    gpu::testing::FailCreationNumber(-1);
    const bool deviceWhole = renderer.GetContext() && renderer.GetContext()->frontCullRasterizer;
    if (!started) {
      EXPECT_EQ(FailedStep(renderer), "device");
      ++refusals;
    }
    ExpectShutDown(renderer);
    if (started && deviceWhole) break;  // the refused creation came after the device's
  }
  EXPECT_GE(refusals, 10);
}

// With the device and the UI manager already made (a UI image whose texture
// the device refuses ends the program by design, so the manager is kept out
// of the sweep), each later creation is refused in turn until one lies past
// the end of Initialize.
TEST_F(RendererStartUpTest, EveryLaterRefusalFailsStartUpOrIsSurvived) {
  std::map<std::string, int> refusals;
  int survived = 0;
  bool reachedTheEnd = false;
  for (int failing = 0; failing < 2000 && !reachedTheEnd; ++failing) {
    SCOPED_TRACE(failing);
    InputState input;
    Renderer renderer;
    renderer.d3d = std::make_unique<Direct3DContext>();
    ASSERT_TRUE(renderer.d3d->Initialize(1920, 1080, *window, 10000.0f, 0.001f));
    renderer.uiManager = std::make_unique<UIManager>();
    renderer.uiManager->Initialize(&input, renderer.d3d->GetDevice(), renderer.d3d->GetDeviceContext(), 1920, 1080);
    const bool started = InitializeFailing(renderer, input, failing);
    reachedTheEnd = started && NextCreationFails(renderer);
    gpu::testing::FailCreationNumber(-1);
    if (!started) {
      ++refusals[FailedStep(renderer)];
    } else if (!reachedTheEnd) {
      ++survived;
      EXPECT_TRUE(renderer.RenderMenus(true, 0.016f, 5));
    }
    ExpectShutDown(renderer);
  }
  ASSERT_TRUE(reachedTheEnd);
  for (const char* step : {"shader programs", "sprite batch", "fonts", "overlay states", "preview target",
                           "preview quad", "scene target", "web textures"})
    EXPECT_GT(refusals[step], 0) << step;
  EXPECT_EQ(refusals.count("device"), 0u);
  EXPECT_EQ(refusals.count("none"), 0u) << "a refusal that made everything";
  EXPECT_GT(survived, 0);
}

}  // namespace
