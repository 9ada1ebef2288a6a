// The device: adapter and display-mode queries, state objects, and the
// creation of the device with the window's swap chain.
#include <cstdio>
#include <cstring>

#include "platform/gpu_internal.h"
#include "platform/window_native.h"

namespace gpu {
namespace {

SDL_Window* SdlWindow(platform::Window& window) { return window.GetNative().window; }

// Both extensions answer in kilobytes. The ATI query fills four integers, hence the array, and its
// first value is free memory rather than the total. With neither extension the result is 0.
uint64_t DedicatedVideoMemory() {
  GLint kilobytes[4] = {};
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info"))
    glGetIntegerv(0x9047 /* GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX */, kilobytes);
  else if (epoxy_has_gl_extension("GL_ATI_meminfo"))
    glGetIntegerv(0x87FC /* TEXTURE_FREE_MEMORY_ATI */, kilobytes);
  // The cast comes before the multiplication, so the product is 64-bit: 8388608 kilobytes become
  // 8589934592 bytes, which 32 bits could not hold.
  return static_cast<uint64_t>(kilobytes[0] > 0 ? kilobytes[0] : 0) * 1024;
}

}  // namespace

// The cache is built from the member context, not from the parameter, which has been moved from by
// then. This relies on context being declared before framebuffers in the class.
Device::Device(std::shared_ptr<GlContext> glContext)
    : context(std::move(glContext)), framebuffers(std::make_shared<FramebufferCache>(context)) {}

Device::~Device() = default;

// State objects only store their description; no GL call is made until DeviceContext applies one.
// AllowCreation comes first so that tests can make this creation fail.
std::shared_ptr<DepthStencilState> Device::CreateDepthStencilState(const DepthStencilDesc& desc) {
  if (!AllowCreation()) return nullptr;
  return std::make_shared<DepthStencilState>(desc);
}

std::shared_ptr<RasterizerState> Device::CreateRasterizerState(const RasterizerDesc& desc) {
  if (!AllowCreation()) return nullptr;
  // The comma yields the null result after the message. A refused request has already used up one
  // count in AllowCreation.
  if (desc.multisampleEnable) return Unsupported("multisampled rasterization"), nullptr;
  return std::make_shared<RasterizerState>(desc);
}

std::shared_ptr<BlendState> Device::CreateBlendState(const BlendDesc& desc) {
  if (!AllowCreation()) return nullptr;
  return std::make_shared<BlendState>(desc);
}

bool GetAdapterDesc(platform::Window& window, AdapterDesc& desc) {
  if (!AllowCreation()) return false;
  // This may create the GL context. If nobody else holds it, it is deleted again when this
  // function returns.
  const std::shared_ptr<GlContext> context = AcquireGlContext(SdlWindow(window));
  if (!context) return false;
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  desc = AdapterDesc{};
  std::snprintf(desc.description, sizeof desc.description, "%s", renderer ? renderer : "OpenGL device");
  desc.dedicatedVideoMemory = DedicatedVideoMemory();
  return true;
}

std::vector<DisplayMode> GetDisplayModes(platform::Window& window, Format format) {
  std::vector<DisplayMode> modes;
  const int display = SDL_GetWindowDisplayIndex(SdlWindow(window));
  // Other formats, or a window whose display SDL cannot tell, give an empty list.
  if (format != Format::R8G8B8A8_UNORM || display < 0) return modes;
  for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    modes.push_back({static_cast<uint32_t>(mode.w), static_cast<uint32_t>(mode.h),
                     static_cast<uint32_t>(mode.refresh_rate), 1, format});
  }
  return modes;
}

bool CreateDeviceAndSwapChain(platform::Window& window, const SwapChainDesc& desc,
                              std::shared_ptr<SwapChain>& swapChain, std::shared_ptr<Device>& device,
                              std::shared_ptr<DeviceContext>& deviceContext) {
  if (!AllowCreation()) return false;
  // Checked before the GL context is acquired, so a refused description creates nothing.
  if (desc.format != Format::R8G8B8A8_UNORM || desc.sampleCount != 1 || desc.bufferCount != 1 || !desc.windowed) {
    Unsupported("this swap chain description");
    return false;
  }
  std::shared_ptr<GlContext> context = AcquireGlContext(SdlWindow(window));
  if (!context) return false;
  auto newDevice = std::make_shared<Device>(context);
  Texture2DDesc bufferDesc;
  bufferDesc.width = desc.width;
  bufferDesc.height = desc.height;
  bufferDesc.format = desc.format;
  bufferDesc.bindFlags = BindRenderTarget;
  std::shared_ptr<Texture2D> backBuffer = newDevice->CreateTexture2D(bufferDesc);
  if (!backBuffer) return false;
  // The caller's pointers are assigned only after the back buffer exists, so the failures above
  // leave them untouched. The context and the swap chain share ownership of the device.
  device = newDevice;
  deviceContext = std::make_shared<DeviceContext>(newDevice);
  swapChain = std::make_shared<SwapChain>(newDevice, backBuffer);
  return true;
}

}  // namespace gpu
