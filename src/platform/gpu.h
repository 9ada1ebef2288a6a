// The GPU device, its immediate context, the window's swap chain and the
// resources and states the renderer creates — on OpenGL 4.5 core, with the
// conventions of desktop game renderers: depth 0..1, top-left origin,
// clockwise front faces, textures top row first.
//
// Objects are shared_ptr-owned; a view keeps its texture alive and every
// object keeps the GL context alive, so release order never matters. All
// calls belong to the thread that created the device. A request this layer
// does not implement fails with a message on stderr and a null result.
//
// The swap chain's back buffer is an off-screen texture; Present copies it
// to the window the right way up.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/gpu_types.h"

namespace platform {
class Window;
}

namespace gpu {

struct GlContext;
class FramebufferCache;

class Texture2D {
 public:
  Texture2D(std::shared_ptr<GlContext> context, uint32_t name, const Texture2DDesc& desc);
  ~Texture2D();
  const Texture2DDesc& GetDesc() const { return desc; }
  uint32_t GlName() const { return name; }

 private:
  std::shared_ptr<GlContext> context;
  uint32_t name;
  Texture2DDesc desc;
};

// Base of the three views: the texture it sees and a serial number that is
// never reused, so cached framebuffers can never confuse two views.
class View {
 public:
  View(std::shared_ptr<Texture2D> texture, std::shared_ptr<FramebufferCache> cache, uint32_t mip);
  virtual ~View();
  const Texture2D& GetTexture() const { return *texture; }
  uint64_t Serial() const { return serial; }
  uint32_t Mip() const { return mip; }

 private:
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<FramebufferCache> cache;
  uint64_t serial;
  uint32_t mip;
};

class RenderTargetView final : public View {
  using View::View;
};
class DepthStencilView final : public View {
  using View::View;
};
class ShaderResourceView final : public View {
 public:
  ShaderResourceView(std::shared_ptr<Texture2D> texture, std::shared_ptr<FramebufferCache> cache,
                     const ShaderResourceViewDesc& desc);
  const ShaderResourceViewDesc& GetDesc() const { return desc; }

 private:
  ShaderResourceViewDesc desc;
};

class DepthStencilState {
 public:
  explicit DepthStencilState(const DepthStencilDesc& d) : desc(d) {}
  const DepthStencilDesc desc;
};
class RasterizerState {
 public:
  explicit RasterizerState(const RasterizerDesc& d) : desc(d) {}
  const RasterizerDesc desc;
};
class BlendState {
 public:
  explicit BlendState(const BlendDesc& d) : desc(d) {}
  const BlendDesc desc;
};

class Device {
 public:
  explicit Device(std::shared_ptr<GlContext> context);
  ~Device();

  // initialData: one entry per subresource, array slice by slice, each with
  // its mips; may be empty for render targets and depth buffers.
  std::shared_ptr<Texture2D> CreateTexture2D(const Texture2DDesc& desc,
                                             const std::vector<SubresourceData>& initialData = {});
  std::shared_ptr<RenderTargetView> CreateRenderTargetView(const std::shared_ptr<Texture2D>& texture);
  std::shared_ptr<DepthStencilView> CreateDepthStencilView(const std::shared_ptr<Texture2D>& texture,
                                                           const DepthStencilViewDesc& desc);
  std::shared_ptr<ShaderResourceView> CreateShaderResourceView(const std::shared_ptr<Texture2D>& texture,
                                                               const ShaderResourceViewDesc& desc);
  std::shared_ptr<DepthStencilState> CreateDepthStencilState(const DepthStencilDesc& desc);
  std::shared_ptr<RasterizerState> CreateRasterizerState(const RasterizerDesc& desc);
  std::shared_ptr<BlendState> CreateBlendState(const BlendDesc& desc);

  GlContext& Context() { return *context; }
  const std::shared_ptr<FramebufferCache>& Framebuffers() { return framebuffers; }

 private:
  std::shared_ptr<GlContext> context;
  std::shared_ptr<FramebufferCache> framebuffers;
};

class DeviceContext {
 public:
  explicit DeviceContext(std::shared_ptr<Device> device);

  void OMSetRenderTargets(std::vector<const RenderTargetView*> targets, const DepthStencilView* depth);
  void OMSetDepthStencilState(const DepthStencilState* state, uint32_t stencilRef);
  void OMSetBlendState(const BlendState* state, const float blendFactor[4], uint32_t sampleMask);
  void RSSetState(const RasterizerState* state);
  void RSSetViewports(const Viewport& viewport);
  void ClearRenderTargetView(const RenderTargetView& target, const float color[4]);
  void ClearDepthStencilView(const DepthStencilView& depth, uint32_t clearFlags, float depthValue, uint8_t stencil);

 private:
  std::shared_ptr<Device> device;
};

class SwapChain {
 public:
  SwapChain(std::shared_ptr<Device> device, std::shared_ptr<Texture2D> backBuffer);
  ~SwapChain();

  std::shared_ptr<Texture2D> GetBuffer(uint32_t index);
  // Shows the back buffer; syncInterval 1 waits for the display's refresh.
  bool Present(uint32_t syncInterval, uint32_t flags);
  bool SetFullscreenState(bool fullscreen);  // always windowed: only false succeeds

  // Called inside Present, while the back buffer still holds the frame shown;
  // scripts take screenshots here. Rows top first, 4 bytes RGBA per pixel.
  void SetPresentListener(std::function<void(SwapChain&)> listener);
  std::vector<uint8_t> ReadBackBuffer();

 private:
  std::shared_ptr<Device> device;
  std::shared_ptr<Texture2D> backBuffer;
  uint32_t readFramebuffer = 0;
  int currentSyncInterval = -1;
  std::function<void(SwapChain&)> presentListener;
};

// Adapter 0 of the window's display: its description and memory, and the
// screen's display modes in a format.
bool GetAdapterDesc(platform::Window& window, AdapterDesc& desc);
std::vector<DisplayMode> GetDisplayModes(platform::Window& window, Format format);

bool CreateDeviceAndSwapChain(platform::Window& window, const SwapChainDesc& desc,
                              std::shared_ptr<SwapChain>& swapChain, std::shared_ptr<Device>& device,
                              std::shared_ptr<DeviceContext>& deviceContext);

}  // namespace gpu
