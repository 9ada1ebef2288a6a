/*
 * Copies an already drawn preview target onto the back buffer, in a rectangle chosen by the
 * preview's number. The quad is sized and placed from that rectangle, then the texture program
 * draws it with the caller's blend state, for which the last function supplies the description.
 */
#include "gfx/preview_window.h"

#include "gfx/direct3d_context.h"
#include "gfx/render_texture.h"
#include "gfx/screen_quad.h"
#include "gfx/shader_program_unlit.h"

PreviewWindow PreviewWindowFor(int previewNumber) {
  if (previewNumber == 0) return {500, 350, 700, 500};
  return {740, 350, 500, 300};
}

bool ShowPreviewWindow(Direct3DContext& d3d, TexturedProgram& textureProgram, ScreenQuad& previewQuad,
                       const RenderTexture& previewTarget, const PreviewWindow& window, const gpu::BlendState* blend) {
  gpu::DeviceContext* context = d3d.GetDeviceContext();
  // Binding the back buffer first also takes the preview target off the output, so that it can be
  // sampled below.
  d3d.SetBackBufferTarget();
  d3d.DisableDepthTest();
  const float factor[4] = {0, 0, 0, 0};
  context->OMSetBlendState(blend, factor, 0xFFFFFFFF);
  previewQuad.SetSize(window.width, window.height);
  // The && skips the draw when the quad's vertices could not be written; the clean-up after it
  // runs either way.
  const bool drawn =
      previewQuad.Render(context, window.x, window.y) &&
      textureProgram.Render(context, static_cast<uint32_t>(previewQuad.GetIndexCount()), d3d.GetWorldMatrix(),
                            ScreenCamera2D(), d3d.GetOrthoMatrix(), previewTarget.GetShaderResourceView());
  context->PSSetShaderResources(0, nullptr);  // the target may be drawn into next
  d3d.EnableDepthTest();
  return drawn;
}

gpu::BlendDesc PreviewWindowBlendDesc() {
  gpu::BlendDesc desc = AlphaBlendDesc(false);
  desc.alphaToCoverageEnable = false;
  // The low three bits are red, green and blue; the alpha bit, 0x8, is left out.
  desc.renderTarget[0].renderTargetWriteMask = 0x7;  // the page's alpha stays as it is
  return desc;
}
