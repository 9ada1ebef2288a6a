// A real device on the game's 1920 x 1080 screen with every shader program
// built, shared by the tests of one suite (building the programs is the slow
// part), and a read-back of what the back buffer holds.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/direct3d_context.h"
#include "gfx/shader_set.h"
#include "platform/window.h"

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1920, kHeight = 1080;

  static void SetUpTestSuite() {
    window = platform::Window::Create("Gearwrack", kWidth, kHeight).release();
    if (!window) return;
    d3d = new Direct3DContext;
    if (!d3d->Initialize(kWidth, kHeight, *window, 10000.0f, 0.001f)) return;
    shaders = new ShaderSet;
    ready = shaders->Initialize(d3d);
  }
  static void TearDownTestSuite() {
    if (shaders) shaders->Shutdown();
    if (d3d) d3d->Shutdown();
    delete shaders;
    delete d3d;
    delete window;
    shaders = nullptr, d3d = nullptr, window = nullptr;
    ready = false;
  }
  void SetUp() override { ASSERT_TRUE(ready) << "no device or shader programs (run from the game directory)"; }

  gpu::DeviceContext* Context() { return d3d->GetDeviceContext(); }

  // The back buffer as RGBA bytes, rows top first.
  std::vector<uint8_t> ReadBack() { return d3d->swapChain->ReadBackBuffer(); }
  static std::array<int, 4> Pixel(const std::vector<uint8_t>& pixels, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }

  static platform::Window* window;
  static Direct3DContext* d3d;
  static ShaderSet* shaders;
  static bool ready;
};

inline platform::Window* RenderFixture::window = nullptr;
inline Direct3DContext* RenderFixture::d3d = nullptr;
inline ShaderSet* RenderFixture::shaders = nullptr;
inline bool RenderFixture::ready = false;
