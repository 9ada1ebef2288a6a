// The UI pass's warm-up. The software driver compiles the sprite shader's
// machine code per target format and per kind of texture sampled (its format,
// and whether each side is a power of two), at the first draw of each. Every
// element of every page, shown or not, is drawn once through the overlay's
// own pass into the two kinds of target the frames draw the UI into: a small
// float target like the scene target the menus draw into, and (in a small
// viewport) the back buffer itself, which may be the window, that the
// playing frame's HUD draws over. Elements keep their visibility.
#include <vector>

#include "scene/renderer.h"
#include "ui/ui_manager.h"

namespace {

// Not a power of two on either side, as the screen-sized targets are not.
constexpr uint32_t kWidth = 12, kHeight = 6;

struct WarmUpTarget {
  std::shared_ptr<gpu::RenderTargetView> color;
  std::shared_ptr<gpu::DepthStencilView> depth;
};

// The real target's and depth buffer's descriptions at the small size.
WarmUpTarget CreateTarget(gpu::Device& device, const gpu::View& realTarget, const gpu::View& realDepth) {
  WarmUpTarget target;
  gpu::Texture2DDesc desc = realTarget.GetTexture().GetDesc();
  desc.width = kWidth;
  desc.height = kHeight;
  desc.mipLevels = 1;
  target.color = device.CreateRenderTargetView(device.CreateTexture2D(desc));
  desc = realDepth.GetTexture().GetDesc();
  desc.width = kWidth;
  desc.height = kHeight;
  target.depth = device.CreateDepthStencilView(device.CreateTexture2D(desc), {gpu::Format::D32_FLOAT, 0});
  return target;
}

}  // namespace

void Renderer::WarmUpOverlay() {
  if (!initialized) return;
  const WarmUpTargets frameTargets{sceneTarget.GetRenderTargetView(), sceneTarget.GetShaderResourceView(),
                                   d3d->depthStencilView.get(), d3d->depthShaderView.get(),
                                   d3d->backBufferTarget.get()};
  shaders->WarmUp(*d3d, &frameTargets);
  gpu::Device& device = *d3d->GetDevice();
  gpu::DeviceContext* context = d3d->GetDeviceContext();
  const WarmUpTarget targets[] = {
      CreateTarget(device, *sceneTarget.GetShaderResourceView(), *d3d->depthStencilView),
      {d3d->backBufferTarget, d3d->depthStencilView}};
  std::vector<bool> shown;
  for (const auto& element : uiManager->Elements()) {
    shown.push_back(element->IsVisible());
    element->SetVisible(true);
  }
  const gpu::Viewport viewport{0, 0, kWidth, kHeight, 0, 1};
  const float black[4] = {0, 0, 0, 1};
  for (const WarmUpTarget& target : targets) {
    if (!target.color || !target.depth) continue;
    context->OMSetRenderTargets({target.color.get()}, target.depth.get());
    context->RSSetViewports(viewport);
    context->ClearRenderTargetView(*target.color, black);
    context->ClearDepthStencilView(*target.depth, gpu::ClearDepth, 1.0f, 0);
    DrawOverlay();
  }
  for (std::size_t i = 0; i < shown.size(); ++i) uiManager->Elements()[i]->SetVisible(shown[i]);
  d3d->SetBackBufferTarget();
  context->RSSetViewports(d3d->viewport);
}
