// One real Renderer on the game's 1920 x 1080 window, initialised once per
// suite (the shader programs and models are the slow part), with the input
// state it reads, a stepped millisecond clock installed for every test, and
// the frame captured at each present.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "input/input_state.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "scene/renderer.h"
#include "ui/ui_manager.h"

class RendererSession : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1920, kHeight = 1080;

  static void SetUpTestSuite() {
    window = platform::Window::Create("Gearwrack", kWidth, kHeight).release();
    input = new InputState;
    renderer = new Renderer;
    ready = window && renderer->Initialize(kWidth, kHeight, *window, input);
    // The options' start values, as the game hands them over.
    renderer->fieldOfView = 0.35f;
    renderer->sensitivity = 0.5f;
    renderer->brightness = 0.35f;
  }
  static void TearDownTestSuite() {
    delete renderer;
    delete input;
    delete window;
    renderer = nullptr, input = nullptr, window = nullptr;
    ready = false;
  }
  void SetUp() override {
    ASSERT_TRUE(ready) << "no renderer (run from the game directory)";
    platform::InstallClock(&clock);
    ResetDebugState();
    renderer->GetContext()->swapChain->SetPresentListener(
        [this](gpu::SwapChain& swapChain) { frame = swapChain.ReadBackBuffer(); });
  }
  void TearDown() override {
    if (ready) renderer->GetContext()->swapChain->SetPresentListener(nullptr);
    platform::UseSystemClock();
  }

  // Both debug modes off and never toggled, the free camera at its start,
  // no key down, the clock back at 1000 ms.
  void ResetDebugState() {
    clock = platform::SteppedClock{};
    renderer->debugCameraActive = renderer->debugDrawActive = false;
    renderer->debugCameraToggleTime = renderer->debugDrawToggleTime = 0;
    *renderer->freeCamera = FreeCamera{};
    for (int key = 0; key < kKeyTableSize; ++key) input->SetKey(static_cast<unsigned>(key), 0);
  }
  // One playing-frame update with no pad and no player.
  void Update(float dt) { renderer->Update(platform::GamePad::State{}, *input, dt, nullptr, kWidth, kHeight, false); }
  UIManager& Ui() { return *renderer->GetUIManager(); }

  static std::array<int, 3> Pixel(const std::vector<uint8_t>& rgba, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }

  platform::SteppedClock clock;  // starts at 1000 ms
  std::vector<uint8_t> frame;    // RGBA rows top first, as last presented

  static platform::Window* window;
  static InputState* input;
  static Renderer* renderer;
  static bool ready;
};

inline platform::Window* RendererSession::window = nullptr;
inline InputState* RendererSession::input = nullptr;
inline Renderer* RendererSession::renderer = nullptr;
inline bool RendererSession::ready = false;
