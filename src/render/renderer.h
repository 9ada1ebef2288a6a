// The renderer: the one object through which the game draws.
//
// Owns the GPU context and, as the game grows, the shader programs, scene
// models, cameras, render targets and the UI manager. Created by the Game's
// constructor, initialised once with the window, destroyed at shut-down;
// pointers it hands out stay valid until then.
#pragma once

#include <memory>

#include "render/direct3d_context.h"

namespace platform {
class Window;
}
class InputState;
class SpriteBatch;
class UIManager;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool Initialize(int screenWidth, int screenHeight, platform::Window& window, InputState* input);
  void Shutdown();

  // Every state but Playing: draws the menu frame and presents it.
  bool RenderMenus(bool paused, bool shopOpen);

  Direct3DContext* GetContext() { return d3d.get(); }
  UIManager* GetUIManager() { return uiManager.get(); }
  SpriteBatch* GetSpriteBatch() { return spriteBatch.get(); }

 private:
  bool CreateOverlay(int screenWidth, int screenHeight, InputState* input);
  // The UI pass: pointer image, then the element list, in one sprite batch.
  void DrawOverlay();

  std::unique_ptr<UIManager> uiManager;
  std::unique_ptr<Direct3DContext> d3d;
  std::shared_ptr<gpu::BlendState> overlayBlendState;
  std::shared_ptr<gpu::DepthStencilState> overlayDepthState;
  std::shared_ptr<gpu::RasterizerState> overlayRasterizer;
  std::unique_ptr<SpriteBatch> spriteBatch;
};
