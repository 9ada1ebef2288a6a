// An off-screen colour target the scene or a preview is drawn into and then
// sampled from: one RGBA float32 texture with a render-target view and a
// shader view of its single mip.
//
// It has no depth buffer of its own: the renderer's targets are screen-sized
// and draw with the main depth view (Direct3DContext::depthStencilView),
// which must be at least as large as the target. The views stay valid until
// Shutdown or destruction; Initialize may be called again to resize.
#pragma once

#include <memory>

#include "platform/gpu.h"

class RenderTexture {
 public:
  // False, leaving nothing created, if any of the three creations fails.
  bool Initialize(gpu::Device* device, int width, int height);
  void Shutdown();

  // Binds the target as the only colour output, with the given depth view.
  void SetRenderTarget(gpu::DeviceContext* context, const gpu::DepthStencilView* depth) const;
  // Clears the colour and, when given, the depth view to 1.0.
  void ClearRenderTarget(gpu::DeviceContext* context, const gpu::DepthStencilView* depth, float red, float green,
                         float blue, float alpha) const;

  gpu::Texture2D* GetTexture() const { return texture.get(); }
  gpu::RenderTargetView* GetRenderTargetView() const { return renderTargetView.get(); }
  gpu::ShaderResourceView* GetShaderResourceView() const { return shaderResourceView.get(); }

 private:
  std::shared_ptr<gpu::Texture2D> texture;
  std::shared_ptr<gpu::RenderTargetView> renderTargetView;
  std::shared_ptr<gpu::ShaderResourceView> shaderResourceView;
};
