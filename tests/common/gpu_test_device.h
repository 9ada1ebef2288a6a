// A fixture with a hidden 64 x 64 window and a GPU device on it, created once
// per test suite (creating a GL context costs tens of milliseconds).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/gpu.h"
#include "platform/window.h"

class GpuTestDevice : public ::testing::Test {
 protected:
  static constexpr uint32_t kSize = 64;

  static void SetUpTestSuite() {
    window = platform::Window::Create("Gearwrack", kSize, kSize);
    gpu::SwapChainDesc desc;
    desc.width = desc.height = kSize;
    if (window) gpu::CreateDeviceAndSwapChain(*window, desc, swapChain, device, context);
  }
  static void TearDownTestSuite() {
    context.reset();
    swapChain.reset();
    device.reset();
    window.reset();
  }
  void SetUp() override { ASSERT_NE(device, nullptr) << "no GPU device"; }

  static inline std::unique_ptr<platform::Window> window;
  static inline std::shared_ptr<gpu::SwapChain> swapChain;
  static inline std::shared_ptr<gpu::Device> device;
  static inline std::shared_ptr<gpu::DeviceContext> context;
};
