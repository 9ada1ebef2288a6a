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
// The swap chain's back buffer is the window itself while the window's
// drawable is the buffer's size: its views draw straight into the window
// (turned over by the viewport transform, fronts still clockwise) and the
// window's own depth buffer stands in for any depth view bound with it,
// starting each frame at the far plane; Present is then a swap. In a window
// of any other size the back buffer is an off-screen texture that Present
// copies, scaled, into the window.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/content_cache.h"
#include "platform/gpu_types.h"
#include "platform/shader_compiler.h"

namespace platform {
class Window;
}

namespace gpu {

struct GlContext;
struct WindowSurface;
class FramebufferCache;

class Texture2D {
 public:
  Texture2D(std::shared_ptr<GlContext> context, uint32_t name, const Texture2DDesc& desc);
  ~Texture2D();
  const Texture2DDesc& GetDesc() const { return desc; }
  uint32_t GlName() const { return name; }
  // The window a swap chain's back buffer stands for; null for every other texture.
  WindowSurface* Window() const { return window.get(); }

 private:
  friend class SwapChain;
  std::shared_ptr<GlContext> context;
  uint32_t name;
  Texture2DDesc desc;
  std::shared_ptr<WindowSurface> window;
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

class Buffer {
 public:
  Buffer(std::shared_ptr<GlContext> context, uint32_t name, const BufferDesc& desc);
  ~Buffer();
  const BufferDesc& GetDesc() const { return desc; }
  uint32_t GlName() const { return name; }

 private:
  friend class DeviceContext;
  std::shared_ptr<GlContext> context;
  uint32_t name;
  BufferDesc desc;
  std::vector<uint8_t> mapped;  // what Map hands out; Unmap uploads it
};

// A vertex shader and a pixel shader linked together, with the texture
// units each sampler slot serves. Every draw sets both stages at once.
class Program {
 public:
  Program(std::shared_ptr<GlContext> context, uint32_t name, const platform::CompiledProgram& compiled);
  ~Program();
  uint32_t GlName() const { return name; }
  struct SampledTexture {
    int unit;
    int samplerRegister;
  };
  const std::vector<SampledTexture>& SampledTextures() const { return sampledTextures; }

 private:
  std::shared_ptr<GlContext> context;
  uint32_t name;
  std::vector<SampledTexture> sampledTextures;
};

// The vertex format of one kind of vertex, matched to a vertex shader's inputs.
class InputLayout {
 public:
  InputLayout(std::shared_ptr<GlContext> context, uint32_t vertexArray);
  ~InputLayout();
  uint32_t GlVertexArray() const { return vertexArray; }

 private:
  std::shared_ptr<GlContext> context;
  uint32_t vertexArray;
};

class SamplerState {
 public:
  SamplerState(std::shared_ptr<GlContext> context, uint32_t name);
  ~SamplerState();
  uint32_t GlName() const { return name; }

 private:
  std::shared_ptr<GlContext> context;
  uint32_t name;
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
  // initialData: byteWidth bytes, required for immutable buffers.
  std::shared_ptr<Buffer> CreateBuffer(const BufferDesc& desc, const void* initialData = nullptr);
  // Null, with the driver's message in *log, when the stages do not link.
  std::shared_ptr<Program> CreateProgram(const platform::CompiledProgram& compiled, std::string* log = nullptr);
  // Null when an element's format is not a vertex format or an input of
  // the shader has no element.
  std::shared_ptr<InputLayout> CreateInputLayout(const std::vector<InputElementDesc>& elements,
                                                 const platform::CompiledShader& vertexShader);
  std::shared_ptr<SamplerState> CreateSamplerState(const SamplerDesc& desc);
  // The most detailed level of a 2D texture of 8-bit RGBA or BGRA texels,
  // as RGBA bytes, or of 32-bit float RGBA texels as their floats' bytes;
  // rows top first; empty for any other texture.
  std::vector<uint8_t> ReadTexels(const Texture2D& texture);

  GlContext& Context() { return *context; }
  const std::shared_ptr<FramebufferCache>& Framebuffers() { return framebuffers; }
  // The textures and meshes read from files for this device, shared.
  ContentCache& Content() { return content; }

 private:
  std::shared_ptr<GlContext> context;
  std::shared_ptr<FramebufferCache> framebuffers;
  ContentCache content;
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

  // Input assembly. Buffers and layout may be set in any order; they meet
  // at the next draw.
  void IASetInputLayout(const InputLayout* layout);
  void IASetVertexBuffers(uint32_t slot, const Buffer* buffer, uint32_t stride, uint32_t offset);
  void IASetIndexBuffer(const Buffer* buffer, Format format, uint32_t offset);
  void IASetPrimitiveTopology(PrimitiveTopology topology);

  // Both shader stages at once.
  void SetProgram(const Program* program);
  void VSSetConstantBuffers(uint32_t slot, const Buffer* buffer);
  void PSSetConstantBuffers(uint32_t slot, const Buffer* buffer);
  void PSSetShaderResources(uint32_t slot, const ShaderResourceView* view);
  void PSSetSamplers(uint32_t slot, const SamplerState* sampler);

  // Map with discard: the whole buffer's new contents are written through
  // the pointer, then Unmap uploads them. Null for a buffer without CPU write.
  void* Map(Buffer& buffer);
  void Unmap(Buffer& buffer);
  // Replaces the first bytes of a CPU-writable buffer with data, without a
  // mapping; the rest of its contents become undefined, as after a discard,
  // so draws must read only what was written. False for a buffer without
  // CPU write or more bytes than it holds.
  bool WritePrefix(Buffer& buffer, const void* data, uint32_t bytes);
  // Replaces the whole contents of a default-usage buffer (byteWidth bytes
  // from data); refused for immutable and dynamic buffers.
  void UpdateSubresource(Buffer& buffer, const void* data);

  void DrawIndexed(uint32_t indexCount, uint32_t startIndex, int32_t baseVertex);
  void Draw(uint32_t vertexCount, uint32_t startVertex);

  // Waits until every command given so far has run (for timing only).
  void Finish();

 private:
  void PrepareDraw();
  // The viewport and depth-stencil state as GL needs them for the bound
  // target: the window counts its rows from the bottom and, without a depth
  // view bound, tests no depth.
  void ApplyViewport();
  void ApplyDepthStencil();

  std::shared_ptr<Device> device;
  const InputLayout* inputLayout = nullptr;
  const Buffer* vertexBuffer = nullptr;
  uint32_t vertexStride = 0, vertexOffset = 0;
  const Buffer* indexBuffer = nullptr;
  uint32_t indexSize = 4, indexOffset = 0;
  uint32_t topology = 0;
  const Program* program = nullptr;
  uint32_t samplers[platform::kSamplerSlots] = {};
  // What OMSetRenderTargets bound last (view serials), so clears can go
  // through it.
  uint32_t boundFramebuffer = 0;
  std::vector<uint64_t> boundTargets;
  uint64_t boundDepth = 0;
  WindowSurface* boundWindow = nullptr;  // the window, when the back buffer draws straight into it
  Viewport viewport;
  DepthStencilDesc depthStencil;
  uint32_t stencilRef = 0;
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
  // Whether the frames draw straight into the window (Present swaps) rather
  // than into the off-screen texture (Present copies); decided at creation
  // and after each Present from the window's drawable size.
  bool DrawsStraightIntoWindow() const;

 private:
  void CopyToWindow();
  void FollowWindowSize();

  std::shared_ptr<Device> device;
  std::shared_ptr<Texture2D> backBuffer;
  std::shared_ptr<WindowSurface> surface;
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
