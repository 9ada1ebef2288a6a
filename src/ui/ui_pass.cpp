/*
 * Describes the UI pass's fixed states and draws one frame of the UI between a single Begin and
 * End.
 */
#include "ui/ui_pass.h"

#include "ui/sprite_batch.h"
#include "ui/ui_manager.h"

gpu::RasterizerDesc UIPassRasterizerDesc() { return gpu::RasterizerDesc{}; }

gpu::BlendDesc UIPassBlendDesc() {
  gpu::BlendDesc desc;
  desc.alphaToCoverageEnable = true;
  gpu::RenderTargetBlendDesc& target = desc.renderTarget[0];
  target.blendEnable = true;
  // With a source alpha of 0.25, the result is 0.25 of the sprite's colour plus 0.75 of what was
  // there.
  target.srcBlend = gpu::Blend::SrcAlpha;
  target.destBlend = gpu::Blend::InvSrcAlpha;
  return desc;
}

gpu::DepthStencilDesc UIPassDepthDesc() { return gpu::DepthStencilDesc{}; }

void DrawUIPass(UIManager& manager, SpriteBatch& batch, gpu::DeviceContext& context, const gpu::BlendState* blend,
                const gpu::DepthStencilState* depth, const gpu::RasterizerState* rasterizer) {
  batch.Begin(SpriteSortMode::Deferred, blend, nullptr, depth, rasterizer);
  context.RSSetState(rasterizer);
  // Submitted before the elements so that it wins the depth test over them.
  manager.DrawCursor(batch);
  manager.Draw(batch);
  batch.End();
}
