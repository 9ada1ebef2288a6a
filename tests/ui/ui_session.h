// A UI session on real parts: a 1920 x 1080 window with the GPU context on
// it, a UIManager reading an InputState that the window's messages write,
// scripted mouse and pad events, the UI pass drawn onto the back buffer, and
// read-back of each presented frame. Elements are created by the test;
// Step() plays one update as the game's prologue does, the keyboard and its
// tracker included.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gfx/direct3d_context.h"
#include "input/input_state.h"
#include "platform/input_devices.h"
#include "platform/scripted_input.h"
#include "platform/system.h"
#include "platform/window.h"
#include "ui/sprite_batch.h"
#include "ui/ui_manager.h"
#include "ui/ui_pass.h"

class UiSession : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1920, kHeight = 1080;

  void SetUp() override {
    platform::SetUnattended(true);
    window = platform::Window::Create("Gearwrack", kWidth, kHeight);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(d3d.Initialize(kWidth, kHeight, *window, 10000.0f, 0.001f));
    gpu::Device& device = *d3d.GetDevice();
    gamePad = std::make_unique<platform::GamePad>();
    uiOwner = std::make_unique<UIManager>();
    ui = uiOwner.get();
    ASSERT_TRUE(ui->Initialize(&input, &device, d3d.GetDeviceContext(), kWidth, kHeight));
    ui->GetCursorImage()->SetVisible(false);
    batch = std::make_unique<SpriteBatch>(device, *d3d.GetDeviceContext());
    std::string error;
    ASSERT_TRUE(batch->Initialize(&error)) << error;
    blend = device.CreateBlendState(UIPassBlendDesc());
    depth = device.CreateDepthStencilState(UIPassDepthDesc());
    rasterizer = device.CreateRasterizerState(UIPassRasterizerDesc());
    ASSERT_TRUE(blend && depth && rasterizer);
    d3d.swapChain->SetPresentListener([this](gpu::SwapChain& swapChain) { frame = swapChain.ReadBackBuffer(); });
  }
  void TearDown() override {
    platform::scripted::DetachPad();
    batch.reset();
    if (ui) ui->Shutdown();
    uiOwner.reset();
    ui = nullptr;
    gamePad.reset();
    d3d.Shutdown();
    window.reset();
  }

  // Every queued window message into the input state, then one pad reading
  // and the elements' update.
  void Step() {
    platform::WindowMessage message;
    while (window->PeekMessage(message)) {
      input.Apply(message);
      keyboard.ProcessMessage(message);
    }
    keyTracker.Update(keyboard.GetState());
    padState = gamePad->GetState(0);
    padTracker.Update(padState);
    ui->UpdateElements(padState, padTracker);
  }
  void MoveTo(int x, int y) {
    platform::scripted::MouseMoveTo(x, y);
    Step();
  }
  void LeftButton(bool down) {
    platform::scripted::MouseButton(0, down);
    Step();
  }
  void Click(int x, int y) {
    MoveTo(x, y);
    LeftButton(true);
    LeftButton(false);
  }

  // Draws the UI pass on a black back buffer and returns what was presented,
  // RGBA rows top first.
  const std::vector<uint8_t>& Render() {
    d3d.BeginScene(0.0f, 0.0f, 0.0f, 1.0f);
    d3d.GetDeviceContext()->RSSetViewports(d3d.viewport);
    d3d.SetBackBufferTarget();
    DrawUIPass(*ui, *batch, *d3d.GetDeviceContext(), blend.get(), depth.get(), rasterizer.get());
    d3d.EndScene();
    return frame;
  }
  SpriteBatch& Batch() { return *batch; }
  static std::array<uint8_t, 3> Pixel(const std::vector<uint8_t>& rgba, int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
    return {p[0], p[1], p[2]};
  }

  std::unique_ptr<platform::Window> window;
  Direct3DContext d3d;
  InputState input;
  platform::Keyboard keyboard;
  platform::KeyboardStateTracker keyTracker;
  std::unique_ptr<platform::GamePad> gamePad;
  platform::GamePadButtonStateTracker padTracker;
  platform::GamePad::State padState;
  UIManager* ui = nullptr;
  std::unique_ptr<UIManager> uiOwner;
  std::unique_ptr<SpriteBatch> batch;
  std::shared_ptr<gpu::BlendState> blend;
  std::shared_ptr<gpu::DepthStencilState> depth;
  std::shared_ptr<gpu::RasterizerState> rasterizer;
  std::vector<uint8_t> frame;
};
