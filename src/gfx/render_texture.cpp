/*
 * Creates, binds and clears a colour texture that can be both drawn into and sampled. Initialize
 * makes the texture and then its two views, and any failure takes everything down again through
 * Shutdown. Binding and clearing use the render-target view, so they belong after a successful
 * Initialize.
 */
#include "gfx/render_texture.h"

bool RenderTexture::Initialize(gpu::Device* device, int width, int height) {
  Shutdown();
  // The sizes are checked before the casts below, which would turn a negative one into a huge
  // unsigned width.
  if (!device || width <= 0 || height <= 0) return false;
  gpu::Texture2DDesc desc;
  desc.width = static_cast<uint32_t>(width);
  desc.height = static_cast<uint32_t>(height);
  desc.mipLevels = 1;
  desc.arraySize = 1;
  desc.format = gpu::Format::R32G32B32A32_FLOAT;
  desc.usage = gpu::Usage::Default;
  desc.bindFlags = gpu::BindRenderTarget | gpu::BindShaderResource;
  texture = device->CreateTexture2D(desc);
  if (texture) renderTargetView = device->CreateRenderTargetView(texture);
  if (renderTargetView)
    shaderResourceView = device->CreateShaderResourceView(texture, {gpu::Format::R32G32B32A32_FLOAT, false, 0, 1});
  // Each creation is tried only if the one before succeeded, and Shutdown emptied all three
  // members at the start, so this last view stands for all of them.
  if (shaderResourceView) return true;
  Shutdown();
  return false;
}

void RenderTexture::Shutdown() {
  shaderResourceView.reset();
  renderTargetView.reset();
  texture.reset();
}

void RenderTexture::SetRenderTarget(gpu::DeviceContext* context, const gpu::DepthStencilView* depth) const {
  context->OMSetRenderTargets({renderTargetView.get()}, depth);
}

void RenderTexture::ClearRenderTarget(gpu::DeviceContext* context, const gpu::DepthStencilView* depth, float red,
                                      float green, float blue, float alpha) const {
  const float color[4] = {red, green, blue, alpha};
  context->ClearRenderTargetView(*renderTargetView, color);
  // Only the depth flag is passed, so the stencil is not cleared and the final 0 goes unused.
  if (depth) context->ClearDepthStencilView(*depth, gpu::ClearDepth, 1.0f, 0);
}
