#include "render/renderer.h"

Renderer::~Renderer() { Shutdown(); }

bool Renderer::Initialize(int screenWidth, int screenHeight, platform::Window& window, InputState*) {
  if (!d3d) {
    d3d = std::make_unique<Direct3DContext>();
    if (!d3d->Initialize(screenWidth, screenHeight, true, window, false, 10000.0f, 0.001f)) return false;
  }
  return true;
}

void Renderer::Shutdown() {
  if (!d3d) return;
  d3d->Shutdown();
  d3d.reset();
}

// The frame ends by presenting and clearing at once, so the next frame's
// drawing starts on a clean back buffer.
bool Renderer::RenderMenus(bool, bool) {
  if (!d3d || !d3d->swapChain) return true;
  d3d->EndScene();
  d3d->BeginScene(0.0f, 0.0f, 0.0f, 1.0f);
  return true;
}
