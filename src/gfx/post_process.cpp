/*
 * Tints the off-screen scene and stretches it over the back buffer, and blackens that buffer
 * between frames. The scene's extent becomes a texture rectangle, the quad builds its vertices
 * from it, and the program draws them with the scene colour and the depth as textures. The quad
 * keeps the size and rectangle it was last given, so both are set before it renders.
 */
#include "gfx/post_process.h"

#include "gfx/direct3d_context.h"
#include "gfx/render_texture.h"
#include "gfx/screen_quad.h"
#include "gfx/shader_program_unlit.h"

glm::vec4 BrightnessTint(float brightnessSetting) {
  // A setting of 0.25 gives b = 1, which leaves the scene's colours as they are.
  const float b = 0.5f + 2.0f * brightnessSetting;
  return {b, b, b, 1.0f};
}

TextureRect SceneTextureRect(const SceneExtent& scene, int screenWidth, int screenHeight) {
  // A 0 x 0 extent, the default, counts as the whole target. Otherwise 960 x 540 on a 1920 x 1080
  // screen gives u from 0.5 / 1920 to 959.5 / 1920.
  const bool whole = (scene.width == 0 && scene.height == 0) || (scene.width >= screenWidth && scene.height >= screenHeight);
  if (whole || screenWidth <= 0 || screenHeight <= 0) return {};
  const float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
  return {0.5f / width, 0.5f / height, (static_cast<float>(scene.width) - 0.5f) / width,
          (static_cast<float>(scene.height) - 0.5f) / height};
}

bool ApplyPostProcessing(Direct3DContext& d3d, PostProcessProgram& program, ScreenQuad& screenQuad,
                         const RenderTexture& sceneTarget, int screenWidth, int screenHeight,
                         float brightnessSetting, const SceneExtent& scene) {
  gpu::DeviceContext* context = d3d.GetDeviceContext();
  d3d.DisableDepthTest();
  screenQuad.SetSize(screenWidth, screenHeight);
  screenQuad.SetTextureRect(SceneTextureRect(scene, screenWidth, screenHeight));
  bool drawn = screenQuad.Render(context, 0, 0);
  // The program samples the depth buffer, so no depth view may be bound for output during this
  // draw.
  context->OMSetRenderTargets({d3d.backBufferTarget.get()}, nullptr);
  drawn = drawn && program.Render(context, static_cast<uint32_t>(screenQuad.GetIndexCount()), d3d.GetWorldMatrix(),
                                  ScreenCamera2D(), d3d.GetOrthoMatrix(), sceneTarget.GetShaderResourceView(),
                                  d3d.depthShaderView.get(), BrightnessTint(brightnessSetting));
  // Both slots are emptied before the depth view is bound again, as a resource cannot be read and
  // written at once. This runs after a failed draw too.
  context->PSSetShaderResources(0, nullptr);
  context->PSSetShaderResources(1, nullptr);
  d3d.SetBackBufferTarget();
  d3d.EnableDepthTest();
  return drawn;
}

void ClearBackBufferForNextFrame(Direct3DContext& d3d) {
  const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  d3d.GetDeviceContext()->ClearRenderTargetView(*d3d.backBufferTarget, black);
}
