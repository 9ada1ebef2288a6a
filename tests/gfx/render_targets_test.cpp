// Off-screen targets, screen quads, the brightness pass and the preview
// window, on the real driver: what reaches the back buffer's pixels.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "gfx/post_process.h"
#include "gfx/preview_window.h"
#include "gfx/render_texture.h"
#include "gfx/screen_quad.h"
#include "platform/gpu_testing.h"
#include "render_fixture.h"

namespace {

struct Corner {
  float x, y, u, v;
};

std::array<Corner, 6> CornersOf(const std::array<QuadVertex, 6>& vertices) {
  std::array<Corner, 6> corners;
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(vertices[i].position[2], 0.0f);
    corners[i] = {vertices[i].position[0], vertices[i].position[1], vertices[i].texCoord[0], vertices[i].texCoord[1]};
  }
  return corners;
}

bool operator==(const Corner& a, const Corner& b) { return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v; }

// Screen sizes are halved in integers: an odd size loses its half pixel.
TEST(ScreenQuadVertices, CornersFollowTheIntegerHalvedScreen) {
  struct Case {
    int screenWidth, screenHeight, quadWidth, quadHeight, x, y;
    float left, top;
  };
  const Case cases[] = {
      {1920, 1080, 1920, 1080, 0, 0, -960, 540},  // the full-screen pass
      {1921, 1081, 1921, 1081, 0, 0, -960, 540},  // odd: -(1921 - 1) / 2, not -960.5
      {1000, 1000, 700, 500, 500, 350, 0, 150},   // the pause preview on the initial quad
      {1919, 1079, 100, 50, 10, 20, -949, 519},
  };
  for (const Case& c : cases) {
    const float right = c.left + static_cast<float>(c.quadWidth), bottom = c.top - static_cast<float>(c.quadHeight);
    const std::array<Corner, 6> expected = {{{c.left, c.top, 0, 0},
                                             {right, bottom, 1, 1},
                                             {c.left, bottom, 0, 1},
                                             {c.left, c.top, 0, 0},
                                             {right, c.top, 1, 0},
                                             {right, bottom, 1, 1}}};
    EXPECT_EQ(CornersOf(ScreenQuadVertices(c.screenWidth, c.screenHeight, c.quadWidth, c.quadHeight, c.x, c.y)),
              expected)
        << c.screenWidth << " x " << c.screenHeight;
  }
}

TEST(BrightnessTint, IsHalfPlusTwiceTheSetting) {
  EXPECT_EQ(BrightnessTint(0.0f), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_NEAR(BrightnessTint(0.35f).x, 1.2f, 1e-6f);
  EXPECT_EQ(BrightnessTint(1.0f), glm::vec4(2.5f, 2.5f, 2.5f, 1.0f));
}

class RenderTargets : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    ASSERT_TRUE(scene.Initialize(d3d->GetDevice(), kWidth, kHeight));
    ASSERT_TRUE(quad.Initialize(d3d->GetDevice(), kWidth, kHeight, 1000, 1000));
    d3d->BeginScene(0, 0, 0, 1);
  }
  void TearDown() override { gpu::testing::FailCreationNumber(-1); }

  RenderTexture scene;
  ScreenQuad quad;
};

// The pass multiplies the scene by b = 0.5 + 2 x setting. The target holds
// floats, so a scene value above 1 survives until the tint scales it.
TEST_F(RenderTargets, BrightnessPassScalesTheSceneOnThePixels) {
  struct Case {
    float setting;
    std::array<int, 4> expected;
  };
  // Scene colour (0.4, 0.2, 1.6): x0.5, x1.2, x2.5, clamped to 255 at the end.
  const Case cases[] = {{0.0f, {51, 26, 204, 255}}, {0.35f, {122, 61, 255, 255}}, {1.0f, {255, 128, 255, 255}}};
  for (const Case& c : cases) {
    scene.SetRenderTarget(Context(), d3d->depthStencilView.get());
    scene.ClearRenderTarget(Context(), d3d->depthStencilView.get(), 0.4f, 0.2f, 1.6f, 0.3f);
    ASSERT_TRUE(ApplyPostProcessing(*d3d, shaders->postProcessProgram, quad, scene, kWidth, kHeight, c.setting));
    const std::vector<uint8_t> pixels = ReadBack();
    for (const auto& [x, y] : {std::pair{kWidth / 2, kHeight / 2}, std::pair{3, 5}, std::pair{kWidth - 4, kHeight - 3}}) {
      const std::array<int, 4> got = Pixel(pixels, x, y);
      for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(got[channel], c.expected[channel], 1) << "setting " << c.setting << " at " << x << ", " << y;
    }
  }
  // The pass ends with the depth test on and the screen's depth bound again.
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

// A scene drawn into the target (not only cleared) comes back through its
// shader view where it was drawn.
TEST_F(RenderTargets, WhatIsDrawnIntoTheTargetReachesTheScreen) {
  RenderTexture picture;
  ASSERT_TRUE(picture.Initialize(d3d->GetDevice(), kWidth, kHeight));
  picture.SetRenderTarget(Context(), d3d->depthStencilView.get());
  picture.ClearRenderTarget(Context(), d3d->depthStencilView.get(), 0, 1, 0, 1);

  // A green 200 x 100 block drawn into the scene target at (300, 400).
  scene.SetRenderTarget(Context(), d3d->depthStencilView.get());
  scene.ClearRenderTarget(Context(), d3d->depthStencilView.get(), 0, 0, 0, 1);
  d3d->DisableDepthTest();
  ScreenQuad block;
  ASSERT_TRUE(block.Initialize(d3d->GetDevice(), kWidth, kHeight, 200, 100));
  ASSERT_TRUE(block.Render(Context(), 300, 400));
  ASSERT_TRUE(shaders->textureProgram.Render(Context(), 6, d3d->GetWorldMatrix(), ScreenCamera2D(),
                                             d3d->GetOrthoMatrix(), picture.GetShaderResourceView()));
  ASSERT_TRUE(ApplyPostProcessing(*d3d, shaders->postProcessProgram, quad, scene, kWidth, kHeight, 0.25f));
  const std::vector<uint8_t> pixels = ReadBack();
  EXPECT_EQ(Pixel(pixels, 400, 450), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(pixels, 290, 450), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(pixels, 400, 520), (std::array<int, 4>{0, 0, 0, 255}));
}

// A scene drawn at a third of the screen is stretched with linear filtering:
// its black-to-white edge becomes a ramp of grey over the three screen
// pixels a scene pixel covers, not a step, and the filter never reaches the
// stale pixels beyond the scene (its far corner stays white).
TEST_F(RenderTargets, ASmallerSceneIsStretchedWithLinearFiltering) {
  RenderTexture white;
  ASSERT_TRUE(white.Initialize(d3d->GetDevice(), kWidth, kHeight));
  white.ClearRenderTarget(Context(), nullptr, 1, 1, 1, 1);
  const SceneExtent third{kWidth / 3, kHeight / 3};
  scene.SetRenderTarget(Context(), d3d->depthStencilView.get());
  scene.ClearRenderTarget(Context(), d3d->depthStencilView.get(), 0, 0, 0, 1);
  d3d->DisableDepthTest();
  ScreenQuad block;  // the scene's right half
  ASSERT_TRUE(block.Initialize(d3d->GetDevice(), kWidth, kHeight, third.width / 2, third.height));
  ASSERT_TRUE(block.Render(Context(), third.width / 2, 0));
  ASSERT_TRUE(shaders->textureProgram.Render(Context(), 6, d3d->GetWorldMatrix(), ScreenCamera2D(),
                                             d3d->GetOrthoMatrix(), white.GetShaderResourceView()));
  ASSERT_TRUE(ApplyPostProcessing(*d3d, shaders->postProcessProgram, quad, scene, kWidth, kHeight, 0.25f, third));
  const std::vector<uint8_t> pixels = ReadBack();
  int greys = 0;
  for (int x = kWidth / 2 - 6; x < kWidth / 2 + 6; ++x) {
    const int red = Pixel(pixels, x, kHeight / 2)[0];
    greys += red > 8 && red < 247;
  }
  EXPECT_GE(greys, 2) << "the edge is filtered over neighbouring pixels";
  EXPECT_EQ(Pixel(pixels, kWidth / 4, kHeight / 2), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(pixels, kWidth - 1, kHeight - 1), (std::array<int, 4>{255, 255, 255, 255}));
}

// One quad drawn at two corners in one frame is rebuilt for each draw.
TEST_F(RenderTargets, QuadDrawnTwiceInAFrameLandsAtBothCorners) {
  RenderTexture white;
  ASSERT_TRUE(white.Initialize(d3d->GetDevice(), 4, 4));
  white.SetRenderTarget(Context(), nullptr);
  white.ClearRenderTarget(Context(), nullptr, 1, 1, 1, 1);
  d3d->SetBackBufferTarget();
  d3d->DisableDepthTest();
  ScreenQuad preview;
  ASSERT_TRUE(preview.Initialize(d3d->GetDevice(), kWidth, kHeight, 700, 500));
  preview.SetSize(100, 60);
  for (const auto& [x, y] : {std::pair{100, 100}, std::pair{1500, 900}}) {
    ASSERT_TRUE(preview.Render(Context(), x, y));
    ASSERT_TRUE(shaders->textureProgram.Render(Context(), 6, d3d->GetWorldMatrix(), ScreenCamera2D(),
                                               d3d->GetOrthoMatrix(), white.GetShaderResourceView()));
  }
  d3d->EnableDepthTest();
  const std::vector<uint8_t> pixels = ReadBack();
  EXPECT_EQ(Pixel(pixels, 150, 130)[0], 255);
  EXPECT_EQ(Pixel(pixels, 1550, 930)[0], 255);
  EXPECT_EQ(Pixel(pixels, 1000, 500)[0], 0);
  // A quad covers rows y to y + height - 1: nothing above, nothing below.
  EXPECT_EQ(Pixel(pixels, 150, 99)[0], 0);
  EXPECT_EQ(Pixel(pixels, 150, 100)[0], 255);
  EXPECT_EQ(Pixel(pixels, 150, 159)[0], 255);
  EXPECT_EQ(Pixel(pixels, 150, 160)[0], 0);
  EXPECT_EQ(Pixel(pixels, 99, 130)[0], 0);
  EXPECT_EQ(Pixel(pixels, 100, 130)[0], 255);
  EXPECT_EQ(Pixel(pixels, 199, 130)[0], 255);
  EXPECT_EQ(Pixel(pixels, 200, 130)[0], 0);
}

TEST_F(RenderTargets, PreviewWindowsShowThePreviewTargetInTheirRectangles) {
  RenderTexture preview;
  ScreenQuad previewQuad;
  ASSERT_TRUE(preview.Initialize(d3d->GetDevice(), kWidth, kHeight));
  ASSERT_TRUE(previewQuad.Initialize(d3d->GetDevice(), kWidth, kHeight, 700, 500));
  const auto blend = d3d->GetDevice()->CreateBlendState(PreviewWindowBlendDesc());
  ASSERT_NE(blend, nullptr);
  for (int number : {0, 3}) {
    preview.SetRenderTarget(Context(), d3d->depthStencilView.get());
    preview.ClearRenderTarget(Context(), d3d->depthStencilView.get(), 0, 0, 1, 1);
    d3d->BeginScene(0, 0, 0, 1);
    const PreviewWindow window = PreviewWindowFor(number);
    ASSERT_TRUE(ShowPreviewWindow(*d3d, shaders->textureProgram, previewQuad, preview, window, blend.get()));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    const std::vector<uint8_t> pixels = ReadBack();
    const int right = window.x + window.width, bottom = window.y + window.height;
    EXPECT_EQ(Pixel(pixels, window.x, window.y)[2], 255) << number;
    EXPECT_EQ(Pixel(pixels, right - 1, bottom - 1)[2], 255) << number;
    EXPECT_EQ(Pixel(pixels, window.x + 10, window.y - 1)[2], 0) << number;
    EXPECT_EQ(Pixel(pixels, window.x + 10, bottom)[2], 0) << number;
    EXPECT_EQ(Pixel(pixels, right, bottom - 10)[2], 0) << number;
    EXPECT_EQ(Pixel(pixels, window.x - 1, window.y + 10)[2], 0) << number;
  }
  EXPECT_EQ(PreviewWindowFor(0).width, 700);
  EXPECT_EQ(PreviewWindowFor(7).width, 500);

  // Where the target is transparent the page shows through, its alpha kept.
  preview.SetRenderTarget(Context(), d3d->depthStencilView.get());
  preview.ClearRenderTarget(Context(), d3d->depthStencilView.get(), 0, 0, 1, 0);
  d3d->BeginScene(1, 0, 0, 1);
  ASSERT_TRUE(ShowPreviewWindow(*d3d, shaders->textureProgram, previewQuad, preview, PreviewWindowFor(0), blend.get()));
  EXPECT_EQ(Pixel(ReadBack(), 800, 600), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST_F(RenderTargets, FailedCreationLeavesNoTarget) {
  for (int failing = 0; failing < 3; ++failing) {
    RenderTexture target;
    gpu::testing::FailCreationNumber(failing);
    EXPECT_FALSE(target.Initialize(d3d->GetDevice(), 64, 64)) << "creation " << failing;
    gpu::testing::FailCreationNumber(-1);
    EXPECT_EQ(target.GetTexture(), nullptr);
    EXPECT_EQ(target.GetShaderResourceView(), nullptr);
  }
  ScreenQuad quadWithoutBuffers;
  gpu::testing::FailCreationNumber(1);
  EXPECT_FALSE(quadWithoutBuffers.Initialize(d3d->GetDevice(), 64, 64, 64, 64));
  gpu::testing::FailCreationNumber(-1);
  EXPECT_FALSE(quadWithoutBuffers.Render(Context(), 0, 0));
}

}  // namespace
