/*
 * Sets up the GPU context and the 2D overlay, draws the menu frame and releases what it made.
 * Initialize creates the context first, because the UI manager, the sprite batch and the overlay
 * states all come from its device. RenderMenus then binds the back buffer and draws the overlay in
 * one batch between BeginScene and EndScene.
 */
#include "render/renderer.h"

#include <cstdio>

#include "ui/ui_manager.h"

namespace {

// The overlay's states: sprites blend by straight alpha, test "less" and
// write depth, so the first sprite drawn at a pixel stays in front.
gpu::RasterizerDesc OverlayRasterizerDesc() { return gpu::RasterizerDesc{}; }

gpu::BlendDesc OverlayBlendDesc() {
  gpu::BlendDesc desc;
  // Coverage follows alpha, so a fully transparent pixel writes no depth and does not hide what is
  // drawn after it.
  desc.alphaToCoverageEnable = true;
  gpu::RenderTargetBlendDesc& target = desc.renderTarget[0];
  target.blendEnable = true;
  // At alpha 0.25 the result is a quarter sprite and three quarters background.
  target.srcBlend = gpu::Blend::SrcAlpha;
  target.destBlend = gpu::Blend::InvSrcAlpha;
  return desc;
}

gpu::DepthStencilDesc OverlayDepthDesc() { return gpu::DepthStencilDesc{}; }

}  // namespace

// Defined here because the header only forward-declares types that its unique_ptr members must
// delete.
Renderer::Renderer() = default;
Renderer::~Renderer() { Shutdown(); }

bool Renderer::Initialize(int screenWidth, int screenHeight, platform::Window& window, InputState* input) {
  if (!d3d) {
    d3d = std::make_unique<Direct3DContext>();
    if (!d3d->Initialize(screenWidth, screenHeight, true, window, false, 10000.0f, 0.001f)) return false;
  }
  return CreateOverlay(screenWidth, screenHeight, input);
}

bool Renderer::CreateOverlay(int screenWidth, int screenHeight, InputState* input) {
  if (!uiManager) {
    uiManager = std::make_unique<UIManager>();
    if (!uiManager->Initialize(input, d3d->GetDevice(), d3d->GetDeviceContext(), screenWidth, screenHeight))
      return false;
  }
  if (!spriteBatch) {
    spriteBatch = std::make_unique<SpriteBatch>(*d3d->GetDevice(), *d3d->GetDeviceContext());
    std::string error;
    if (!spriteBatch->Initialize(&error)) {
      std::fprintf(stderr, "sprite batch: %s\n", error.c_str());
      return false;
    }
  }
  overlayRasterizer = d3d->GetDevice()->CreateRasterizerState(OverlayRasterizerDesc());
  overlayBlendState = d3d->GetDevice()->CreateBlendState(OverlayBlendDesc());
  overlayDepthState = d3d->GetDevice()->CreateDepthStencilState(OverlayDepthDesc());
  return overlayRasterizer && overlayBlendState && overlayDepthState;
}

void Renderer::Shutdown() {
  // These go before the context whose device they were made with. A second call, such as the
  // destructor's after an explicit Shutdown, stops at the null check.
  spriteBatch.reset();
  uiManager.reset();
  if (!d3d) return;
  d3d->Shutdown();
  d3d.reset();
}

// The frame ends by presenting and clearing at once, so the next frame's
// drawing starts on a clean back buffer.
bool Renderer::RenderMenus(bool, bool) {
  if (!d3d || !d3d->swapChain) return true;
  d3d->SetBackBufferTarget();
  d3d->deviceContext->RSSetViewports(d3d->viewport);
  d3d->BeginScene(0.0f, 0.0f, 0.0f, 1.0f);
  DrawOverlay();
  d3d->EndScene();
  d3d->BeginScene(0.0f, 0.0f, 0.0f, 1.0f);
  return true;
}

void Renderer::DrawOverlay() {
  if (!uiManager || !spriteBatch) return;
  // Deferred mode holds the sprites until End and keeps their order, so the cursor, submitted
  // first, wins over elements at equal depth.
  spriteBatch->Begin(SpriteSortMode::Deferred, overlayBlendState.get(), nullptr, overlayDepthState.get(),
                     overlayRasterizer.get());
  d3d->deviceContext->RSSetState(overlayRasterizer.get());
  uiManager->DrawCursor(*spriteBatch);
  uiManager->Draw(*spriteBatch);
  spriteBatch->End();
}
