/*
 * Draws one whole frame of menus: the UI goes into the scene target, post-processing takes that
 * picture on with the brightness setting, and the 3D previews are drawn last, over the finished
 * page.
 */
#include "gfx/post_process.h"
#include "scene/renderer.h"
#include "ui/ui_manager.h"
#include "ui/ui_pass.h"

bool Renderer::RenderMenus(bool showPausePreview, float dt, int shopPreviewNumber) {
  if (!initialized) return true;
  gpu::DeviceContext* context = d3d->GetDeviceContext();
  context->RSSetViewports(d3d->viewport);  // the targets are screen-sized: draw over all of them
  sceneTarget.SetRenderTarget(context, d3d->depthStencilView.get());
  sceneTarget.ClearRenderTarget(context, d3d->depthStencilView.get(), 0.0f, 0.0f, 0.0f, 1.0f);
  DrawOverlay();
  ApplyPostProcessing(*d3d, shaders->postProcessProgram, screenQuad, sceneTarget, screenWidth, screenHeight,
                      brightness);
  if (showPausePreview) RenderPreview(0, dt);
  // Zero means no shop preview, since number 0 is the pause page's own. Both may be drawn in one
  // frame.
  if (shopPreviewNumber != 0) RenderPreview(shopPreviewNumber, dt);
  d3d->EndScene();
  ClearBackBufferForNextFrame(*d3d);
  return true;
}

void Renderer::DrawOverlay() {
  DrawUIPass(*uiManager, *spriteBatch, *d3d->GetDeviceContext(), overlayBlendState.get(), overlayDepthState.get(),
             overlayRasterizer.get());
}
