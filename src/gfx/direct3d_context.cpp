/*
 * Builds the device and the pipeline objects that depend on it, then offers small calls that
 * switch between them during a frame. Initialize goes from display mode and adapter to swap chain,
 * depth buffer, states and matrices, and returns false at the first step it cannot do without.
 * BeginScene, EndScene and the switching methods use the pointers unchecked, so they need a
 * successful Initialize and must not follow Shutdown.
 */
#include "gfx/direct3d_context.h"

#include <cstring>

#include "platform/window.h"

namespace {

// The adapter's name must fit the 128-byte field with its terminator.
bool CopyDescription(const char* source, char (&target)[128]) {
  const size_t length = std::strlen(source);
  // A name of 127 characters passes, as its terminator takes the last byte; one of 128 is refused
  // and target stays untouched.
  if (length >= sizeof target) return false;
  std::memcpy(target, source, length + 1);
  return true;
}

}  // namespace

bool Direct3DContext::Initialize(int screenWidth, int screenHeight, platform::Window& window, float screenDepth,
                                 float screenNear) {
  vsyncEnabled = true;

  refreshNumerator = refreshDenominator = 0;
  // The loop does not stop at a match, so the last mode of the right size sets the refresh rate.
  for (const gpu::DisplayMode& mode : gpu::GetDisplayModes(window, gpu::Format::R8G8B8A8_UNORM)) {
    if (mode.width == static_cast<uint32_t>(screenWidth) && mode.height == static_cast<uint32_t>(screenHeight)) {
      refreshNumerator = mode.refreshNumerator;
      refreshDenominator = mode.refreshDenominator;
    }
  }

  gpu::AdapterDesc adapter;
  if (!gpu::GetAdapterDesc(window, adapter)) return false;
  // Shifting by 20 divides bytes by 1048576: 8589934592 becomes 8192.
  videoMemoryMB = static_cast<int32_t>(adapter.dedicatedVideoMemory >> 20);
  if (!CopyDescription(adapter.description, adapterDescription)) return false;

  gpu::SwapChainDesc swapDesc;
  swapDesc.width = static_cast<uint32_t>(screenWidth);
  swapDesc.height = static_cast<uint32_t>(screenHeight);
  swapDesc.format = gpu::Format::R8G8B8A8_UNORM;
  swapDesc.refreshNumerator = vsyncEnabled ? refreshNumerator : 0;
  swapDesc.refreshDenominator = vsyncEnabled ? refreshDenominator : 1;
  if (!gpu::CreateDeviceAndSwapChain(window, swapDesc, swapChain, device, deviceContext)) return false;

  backBufferTarget = device->CreateRenderTargetView(swapChain->GetBuffer(0));
  if (!backBufferTarget) return false;

  gpu::Texture2DDesc depthDesc;
  depthDesc.width = swapDesc.width;
  depthDesc.height = swapDesc.height;
  // A typeless format lets two views read the same memory differently: D32_FLOAT for depth testing
  // and R32_FLOAT for shaders. A typed depth format would rule out the shader view.
  depthDesc.format = gpu::Format::R32_TYPELESS;
  depthDesc.bindFlags = gpu::BindDepthStencil | gpu::BindShaderResource;
  depthBuffer = device->CreateTexture2D(depthDesc);
  if (!depthBuffer) return false;

  depthShaderView = device->CreateShaderResourceView(depthBuffer, {gpu::Format::R32_FLOAT, false, 0, 1});
  if (!depthShaderView) return false;

  depthEnabledState = device->CreateDepthStencilState(DepthEnabledDesc());
  if (!depthEnabledState) return false;
  deviceContext->OMSetDepthStencilState(depthEnabledState.get(), 1);

  depthStencilView = device->CreateDepthStencilView(depthBuffer, {gpu::Format::D32_FLOAT, 0});
  if (!depthStencilView) return false;
  // This binds both views, so it has to wait until the back-buffer target and the depth view
  // exist.
  SetBackBufferTarget();

  backCullRasterizer = device->CreateRasterizerState(BackCullDesc());
  if (!backCullRasterizer) return false;
  frontCullRasterizer = device->CreateRasterizerState(FrontCullDesc());  // the sky just goes unculled without it
  deviceContext->RSSetState(backCullRasterizer.get());

  viewport = {0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight), 0.0f, 1.0f};
  deviceContext->RSSetViewports(viewport);

  // The casts matter: 1920 / 1080 in integers would give 1 instead of about 1.78.
  const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // The angle is a quarter of pi, 45 degrees. The near distance is passed before the far one, the
  // reverse of this method's own parameters.
  projectionMatrix = xm::PerspectiveFovLH(0.785398f, aspect, screenNear, screenDepth);
  worldMatrix = xm::Identity();
  viewMatrix = xm::LookAtLH({0, 3, -10}, {0, 3, 0}, {0, 1, 0});
  orthoMatrix = xm::OrthographicLH(static_cast<float>(screenWidth), static_cast<float>(screenHeight), screenNear,
                                   screenDepth);

  // With true, only render target 0 blends and the other seven keep their own disabled settings;
  // with false, target 0's settings apply to every bound target.
  blendAlphaIndependent = device->CreateBlendState(AlphaBlendDesc(true));
  if (!blendAlphaIndependent) return false;
  blendAlpha = device->CreateBlendState(AlphaBlendDesc(false));
  if (!blendAlpha) return false;
  depthDisabledState = device->CreateDepthStencilState(DepthDisabledDesc());
  return depthDisabledState != nullptr;
}

void Direct3DContext::Shutdown() {
  // A DXGI swap chain must not be released while full screen, so it is made windowed first. The
  // test covers an Initialize that failed before creating it.
  if (swapChain) swapChain->SetFullscreenState(false);
  // Each reset drops only this object's share, so a resource lives on while someone else holds it.
  // Resetting a null pointer does nothing, which makes a second Shutdown harmless.
  backCullRasterizer.reset();
  depthShaderView.reset();
  backBufferTarget.reset();
  depthStencilView.reset();
  blendAlpha.reset();
  blendAlphaIndependent.reset();
  frontCullRasterizer.reset();
  depthDisabledState.reset();
  depthEnabledState.reset();
  depthBuffer.reset();
  deviceContext.reset();
  device.reset();
  swapChain.reset();
}

void Direct3DContext::BeginScene(float red, float green, float blue, float alpha) {
  const float color[4] = {red, green, blue, alpha};
  deviceContext->ClearRenderTargetView(*backBufferTarget, color);
  // Depth 1 is the far end of the viewport's range, and the enabled state tests with Less, so
  // anything nearer passes on first drawing.
  deviceContext->ClearDepthStencilView(*depthStencilView, gpu::ClearDepth, 1.0f, 0);
}

void Direct3DContext::EndScene() { swapChain->Present(vsyncEnabled ? 1 : 0, 0); }

void Direct3DContext::SetBackBufferTarget() {
  // The depth view is bound along with the colour target, because OMSetRenderTargets replaces
  // both.
  deviceContext->OMSetRenderTargets({backBufferTarget.get()}, depthStencilView.get());
}

void Direct3DContext::EnableDepthTest() { deviceContext->OMSetDepthStencilState(depthEnabledState.get(), 1); }
// Direct3D also stops writing depth when the test is off, so what is drawn now will not hide later
// geometry.
void Direct3DContext::DisableDepthTest() { deviceContext->OMSetDepthStencilState(depthDisabledState.get(), 1); }

void Direct3DContext::SetBlendAlphaIndependent() {
  // The factor is required by the call but has no effect, since the blend state uses source alpha
  // and not a constant factor. The full mask leaves every sample enabled.
  const float factor[4] = {0, 0, 0, 0};
  deviceContext->OMSetBlendState(blendAlphaIndependent.get(), factor, 0xFFFFFFFF);
}

void Direct3DContext::SetBlendAlpha() {
  const float factor[4] = {0, 0, 0, 0};
  deviceContext->OMSetBlendState(blendAlpha.get(), factor, 0xFFFFFFFF);
}
