// A UI session on the real game parts: the game's window, its window
// procedure (Application::HandleMessage), its renderer with the UIManager
// and sprite batch, scripted mouse and pad events, and read-back of each
// presented frame. Elements are created by the test; Step() plays one
// update as the game's prologue does.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/application.h"
#include "platform/scripted_input.h"
#include "platform/system.h"
#include "ui/ui_manager.h"

class UiSession : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetUnattended(true);
    app.window = platform::Window::Create(Application::kClassName, Application::kWidth, Application::kHeight);
    ASSERT_NE(app.window, nullptr);
    app.game = std::make_unique<Game>();
    app.game->gamePad = std::make_unique<platform::GamePad>();
    ASSERT_TRUE(app.game->renderer->Initialize(Application::kWidth, Application::kHeight, *app.window,
                                               app.game->input.get()));
    ui = app.game->renderer->GetUIManager();
    ui->GetCursorImage()->SetVisible(false);
    app.game->graphics = app.game->renderer->GetContext();
    app.game->graphics->swapChain->SetPresentListener(
        [this](gpu::SwapChain& swapChain) { frame = swapChain.ReadBackBuffer(); });
  }
  void TearDown() override {
    platform::scripted::DetachPad();
    app.Shutdown();
  }

  // Every queued window message through the window procedure, then one
  // pad reading and the elements' update.
  void Step() {
    platform::WindowMessage message;
    while (app.window->PeekMessage(message)) app.HandleMessage(message);
    Game& game = *app.game;
    game.padState = game.gamePad->GetState(0);
    game.gamePadTracker.Update(game.padState);
    ui->UpdateElements(game.padState, game.gamePadTracker);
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

  // Draws the menu frame and returns what was presented, RGBA rows top first.
  const std::vector<uint8_t>& Render() {
    app.game->renderer->RenderMenus(false, 0.0f, 0);
    return frame;
  }
  static std::array<uint8_t, 3> Pixel(const std::vector<uint8_t>& rgba, int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * Application::kWidth + x) * 4];
    return {p[0], p[1], p[2]};
  }

  Application app;
  UIManager* ui = nullptr;
  std::vector<uint8_t> frame;
};
