// The device context's fixed states, read back from GL after binding them,
// and shut-down after every possible point of failure.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/direct3d_context.h"
#include "platform/gpu_testing.h"
#include "platform/window.h"

namespace {

// The window is created once and shared by the suite, while each test builds its own context on
// it. A test calls Shutdown itself, as TearDown only clears the injected creation failure.
class Direct3DContextTest : public ::testing::Test {
 protected:
  // release() hands ownership to the raw static pointer, which TearDownTestSuite deletes. If
  // creation fails the pointer is null, and SetUp stops each test before it dereferences it.
  static void SetUpTestSuite() { window = platform::Window::Create("Gearwrack", 1920, 1080).release(); }
  static void TearDownTestSuite() {
    delete window;
    window = nullptr;
  }
  void SetUp() override { ASSERT_NE(window, nullptr); }
  // This runs even when an ASSERT has left a test early, so an armed failure cannot leak into the
  // next test.
  void TearDown() override { gpu::testing::FailCreationNumber(-1); }

  // Fit only for states with a single value: glGetIntegerv writes as many values as the state has,
  // so the polygon mode and the viewport are read into arrays instead.
  static GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
  }
  static platform::Window* window;
};
platform::Window* Direct3DContextTest::window = nullptr;

TEST_F(Direct3DContextTest, DepthStatesMatchTheirTable) {
  Direct3DContext context;
  ASSERT_TRUE(context.Initialize(1920, 1080, *window, 10000.0f, 0.001f));
  context.EnableDepthTest();
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(Integer(GL_DEPTH_WRITEMASK), GL_TRUE);
  EXPECT_EQ(Integer(GL_DEPTH_FUNC), GL_LESS);
  EXPECT_TRUE(glIsEnabled(GL_STENCIL_TEST));
  EXPECT_EQ(Integer(GL_STENCIL_VALUE_MASK), 0xFF);
  EXPECT_EQ(Integer(GL_STENCIL_WRITEMASK), 0xFF);
  EXPECT_EQ(Integer(GL_STENCIL_FUNC), GL_ALWAYS);
  EXPECT_EQ(Integer(GL_STENCIL_FAIL), GL_KEEP);
  // Front faces that fail the depth test count up and back faces count down. Wrapping keeps the
  // sum right past the 8-bit range: 255 + 1 gives 0, and a later decrement brings back 255, where
  // a clamped counter would end at 254.
  EXPECT_EQ(Integer(GL_STENCIL_PASS_DEPTH_FAIL), GL_INCR_WRAP);
  EXPECT_EQ(Integer(GL_STENCIL_PASS_DEPTH_PASS), GL_KEEP);
  EXPECT_EQ(Integer(GL_STENCIL_BACK_PASS_DEPTH_FAIL), GL_DECR_WRAP);
  EXPECT_EQ(Integer(GL_STENCIL_BACK_FUNC), GL_ALWAYS);
  context.DisableDepthTest();
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  // Only the depth test goes off; the stencil test has to survive the switch.
  EXPECT_TRUE(glIsEnabled(GL_STENCIL_TEST));
  context.Shutdown();
}

TEST_F(Direct3DContextTest, RasterizerAndBlendStatesMatchTheirTable) {
  Direct3DContext context;
  ASSERT_TRUE(context.Initialize(1920, 1080, *window, 10000.0f, 0.001f));
  // Initialize leaves the back-face state bound.
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_EQ(Integer(GL_CULL_FACE_MODE), GL_BACK);
  EXPECT_EQ(Integer(GL_FRONT_FACE), GL_CW);
  // Depth clamp is the inverse of Direct3D's depth clipping: off means geometry beyond the near
  // and far planes is cut away.
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_CLAMP));
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
  EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
  // Some GL profiles return one value here and others a front and a back one, so there is room for
  // two.
  GLint polygonMode[2] = {};
  glGetIntegerv(GL_POLYGON_MODE, polygonMode);
  EXPECT_EQ(polygonMode[0], GL_FILL);
  context.GetDeviceContext()->RSSetState(context.frontCullRasterizer.get());
  EXPECT_EQ(Integer(GL_CULL_FACE_MODE), GL_FRONT);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_CLAMP)) << "the sky state does not clip by depth";

  // The independent state goes first, so the second round also shows that SetBlendAlpha turns
  // blending and colour writes on target 1 back on.
  for (bool independent : {true, false}) {
    independent ? context.SetBlendAlphaIndependent() : context.SetBlendAlpha();
    EXPECT_TRUE(glIsEnabled(GL_SAMPLE_ALPHA_TO_COVERAGE));
    EXPECT_TRUE(glIsEnabledi(GL_BLEND, 0));
    GLint value = 0;
    glGetIntegeri_v(GL_BLEND_SRC_RGB, 0, &value);
    EXPECT_EQ(value, GL_SRC_ALPHA);
    glGetIntegeri_v(GL_BLEND_DST_RGB, 0, &value);
    EXPECT_EQ(value, GL_ONE_MINUS_SRC_ALPHA);
    // Colour is mixed by source alpha, but alpha itself is replaced: a source alpha of 0.5 over a
    // stored 1.0 leaves 0.5.
    glGetIntegeri_v(GL_BLEND_SRC_ALPHA, 0, &value);
    EXPECT_EQ(value, GL_ONE);
    glGetIntegeri_v(GL_BLEND_DST_ALPHA, 0, &value);
    EXPECT_EQ(value, GL_ZERO);
    glGetIntegeri_v(GL_BLEND_EQUATION_RGB, 0, &value);
    EXPECT_EQ(value, GL_FUNC_ADD);
    GLboolean mask[4] = {};
    glGetBooleani_v(GL_COLOR_WRITEMASK, 1, mask);
    // Only the independent state gives the other targets their own (empty) masks.
    EXPECT_EQ(mask[0], independent ? GL_FALSE : GL_TRUE);
    EXPECT_EQ(glIsEnabledi(GL_BLEND, 1), independent ? GL_FALSE : GL_TRUE);
  }
  context.Shutdown();
}

TEST_F(Direct3DContextTest, MatricesViewportAndRefreshRate) {
  Direct3DContext context;
  ASSERT_TRUE(context.Initialize(1920, 1080, *window, 10000.0f, 0.001f));
  EXPECT_TRUE(context.vsyncEnabled);
  GLfloat viewport[4] = {};
  glGetFloatv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 1920.0f);
  EXPECT_EQ(viewport[3], 1080.0f);
  // The world point (0, 3, 0) must come out ten units deep in view space; its x and y are not
  // checked.
  const glm::vec3 eyeSpace = xm::TransformCoord({0, 3, 0}, context.viewMatrix);
  EXPECT_NEAR(eyeSpace.z, 10.0f, 1e-5f);
  // 0.785398 is a 45 degree vertical field of view, so the expected scale is 1 / tan(22.5
  // degrees), about 2.414. This element does not depend on the aspect ratio.
  EXPECT_NEAR(context.projectionMatrix[1][1], 1.0f / std::tan(0.785398f / 2), 1e-4f);
  // 1920 units span the clip range of width 2, about 0.00104 per unit. A float of that size has
  // steps near 1.2e-10, so the tolerance allows only a few of them.
  EXPECT_NEAR(context.orthoMatrix[0][0], 2.0f / 1920.0f, 1e-9f);
  // The offscreen screen has no 1920 x 1080 mode: the rate stays 0/0.
  int screenWidth = 0, screenHeight = 0;
  platform::GetScreenSize(screenWidth, screenHeight);
  // On a screen that is 1920 x 1080 the rate depends on the machine, so nothing is checked.
  if (screenWidth != 1920 || screenHeight != 1080) {
    EXPECT_EQ(context.RefreshNumerator(), 0u);
    EXPECT_EQ(context.RefreshDenominator(), 0u);
  }
  EXPECT_LT(std::strlen(context.adapterDescription), 128u);
  context.Shutdown();
}

TEST_F(Direct3DContextTest, BeginSceneClearsAndPresentShowsTheFrame) {
  Direct3DContext context;
  ASSERT_TRUE(context.Initialize(1920, 1080, *window, 10000.0f, 0.001f));
  context.BeginScene(1.0f, 0.5f, 0.0f, 1.0f);
  std::vector<uint8_t> shown;
  // The listener copies the back buffer during the present. If EndScene presented nothing, shown
  // would stay empty and the size check would stop the test before any pixel is indexed. It refers
  // to a local, so shown must outlive the last present.
  context.swapChain->SetPresentListener([&](gpu::SwapChain& chain) { shown = chain.ReadBackBuffer(); });
  context.EndScene();
  ASSERT_EQ(shown.size(), 1920u * 1080u * 4u);
  EXPECT_EQ(shown[0], 255);
  // 0.5 * 255 is 127.5, which may be stored as 127 or 128.
  EXPECT_NEAR(shown[1], 128, 1);
  EXPECT_EQ(shown[2], 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  context.Shutdown();
}

// Every creation step can fail; each failure must leave a context that shuts
// down cleanly, and the device must work again afterwards.
TEST_F(Direct3DContextTest, FailureAtEveryStepShutsDownCleanly) {
  // Creations in order: adapter query, device and swap chain, back buffer,
  // its target, depth buffer, depth texture view, depth state, depth view,
  // back-cull state, front-cull state, two blend states, no-depth state.
  constexpr int kCreations = 13, kFrontCullRasterizer = 9;
  // Failures are numbered from 0 in the order listed above. A creation added to or moved within
  // Initialize needs both constants brought in line, or the last steps go untested and the
  // exception falls on the wrong step.
  for (int failing = 0; failing < kCreations; ++failing) {
    gpu::testing::FailCreationNumber(failing);
    Direct3DContext context;
    const bool initialized = context.Initialize(1920, 1080, *window, 10000.0f, 0.001f);
    // Disarmed before anything is checked, so a failure that was not used up cannot strike in a
    // later round.
    gpu::testing::FailCreationNumber(-1);
    if (failing == kFrontCullRasterizer) {
      EXPECT_TRUE(initialized) << "the sky rasterizer's failure is ignored";
      EXPECT_EQ(context.frontCullRasterizer, nullptr);
    } else {
      EXPECT_FALSE(initialized) << "failing creation " << failing;
    }
    // Shutdown is called after a failed Initialize too. With failing at 0 it meets a context for
    // which nothing was created.
    context.Shutdown();
    EXPECT_EQ(context.swapChain, nullptr);
    EXPECT_EQ(context.device, nullptr);
    EXPECT_EQ(context.depthBuffer, nullptr);
    EXPECT_EQ(context.depthDisabledState, nullptr);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
  Direct3DContext context;
  EXPECT_TRUE(context.Initialize(1920, 1080, *window, 10000.0f, 0.001f));
  context.Shutdown();
}

}  // namespace
