// The warm-up draws. The driver keys a program's machine code on the state it
// draws with (target and depth formats, depth test, blending, texture
// formats, and whether each side of a sampled texture is a power of two), so
// each program draws here as the frame draws it: the scene programs into an
// RGBA32F target with a 32-bit float depth buffer under the alpha-blend
// state, the cel and particle programs also under the independent one (the
// player and the robots' frost), the brightness and preview passes into an
// RGBA8 target with the depth test off, sampling the float colour and depth.
// The targets are not a power of two on either side, as the screen's are not.
#include <algorithm>
#include <cstring>

#include "gfx/shader_set.h"

namespace {

constexpr uint32_t kTargetWidth = 12, kTargetHeight = 6;
constexpr int kReboundDraws = 8;

struct WarmUpResources {
  std::shared_ptr<gpu::RenderTargetView> sceneTarget, outputTarget;
  std::shared_ptr<gpu::ShaderResourceView> sceneColor, sceneDepth, whiteTexture;
  std::shared_ptr<gpu::DepthStencilView> depthView;
  std::shared_ptr<gpu::Buffer> indices;
};

std::shared_ptr<gpu::Texture2D> CreateTarget(gpu::Device& device, gpu::Format format, uint32_t bindFlags) {
  gpu::Texture2DDesc desc;
  desc.width = kTargetWidth;
  desc.height = kTargetHeight;
  desc.format = format;
  desc.bindFlags = bindFlags;
  return device.CreateTexture2D(desc);
}

bool CreateResources(gpu::Device& device, WarmUpResources& r) {
  const auto color = CreateTarget(device, gpu::Format::R32G32B32A32_FLOAT, gpu::BindRenderTarget | gpu::BindShaderResource);
  const auto depth = CreateTarget(device, gpu::Format::R32_TYPELESS, gpu::BindDepthStencil | gpu::BindShaderResource);
  const auto output = CreateTarget(device, gpu::Format::R8G8B8A8_UNORM, gpu::BindRenderTarget);
  if (!color || !depth || !output) return false;
  r.sceneTarget = device.CreateRenderTargetView(color);
  r.sceneColor = device.CreateShaderResourceView(color, {gpu::Format::R32G32B32A32_FLOAT});
  r.depthView = device.CreateDepthStencilView(depth, {gpu::Format::D32_FLOAT, 0});
  r.sceneDepth = device.CreateShaderResourceView(depth, {gpu::Format::R32_FLOAT});
  r.outputTarget = device.CreateRenderTargetView(output);

  // Scene textures carry mip chains, and the driver's code differs with
  // and without them: a white 2 x 2 with its 1 x 1 mip.
  const uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  gpu::Texture2DDesc desc;
  desc.width = desc.height = 2;
  desc.mipLevels = 2;
  desc.format = gpu::Format::R8G8B8A8_UNORM;
  desc.usage = gpu::Usage::Immutable;
  desc.bindFlags = gpu::BindShaderResource;
  const auto texture = device.CreateTexture2D(desc, {{white, 8, 16}, {white, 4, 4}});
  if (texture) r.whiteTexture = device.CreateShaderResourceView(texture, {gpu::Format::R8G8B8A8_UNORM, false, 0, 2});

  const uint32_t triangle[3] = {0, 1, 2};
  r.indices = device.CreateBuffer({sizeof triangle, gpu::Usage::Immutable, gpu::BindIndexBuffer}, triangle);
  return r.sceneTarget && r.sceneColor && r.depthView && r.sceneDepth && r.outputTarget && r.whiteTexture &&
         r.indices;
}

// One triangle over the target's centre in the program's vertex layout:
// positions in clip space, every four-float attribute (weights, colours)
// all ones so skinning and tinting keep it, everything else zero.
std::shared_ptr<gpu::Buffer> CreateTriangle(gpu::Device& device, const ShaderProgramSource& source) {
  const float corners[3][3] = {{-0.5f, -0.5f, 0.5f}, {0.0f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}};
  const float ones[4] = {1, 1, 1, 1};
  std::vector<uint8_t> vertices(3 * source.vertexStride, 0);
  for (int v = 0; v < 3; ++v)
    for (const InputElement& element : source.layout) {
      uint8_t* at = vertices.data() + v * source.vertexStride + element.offset;
      if (element.semantic == "POSITION")
        std::memcpy(at, corners[v], sizeof corners[v]);
      else if (element.format == VertexAttributeFormat::Float4)
        std::memcpy(at, ones, sizeof ones);
    }
  return device.CreateBuffer({static_cast<uint32_t>(vertices.size()), gpu::Usage::Immutable, gpu::BindVertexBuffer},
                             vertices.data());
}

}  // namespace

bool ShaderSet::WarmUp(Direct3DContext& d3d, const WarmUpTargets* into) {
  gpu::Device& device = *d3d.GetDevice();
  gpu::DeviceContext* context = d3d.GetDeviceContext();
  WarmUpResources r;
  if (!CreateResources(device, r)) return false;
  const WarmUpTargets own{r.sceneTarget.get(), r.sceneColor.get(), r.depthView.get(), r.sceneDepth.get(),
                          r.outputTarget.get()};
  const WarmUpTargets& t = into ? *into : own;
  using Id = ShaderProgramId;
  constexpr Id kDrawn[] = {Id::Skybox,   Id::Static, Id::StaticOpaque, Id::Cel,         Id::CelOpaque, Id::Hologram,
                           Id::DebugLine, Id::Particle, Id::Fire,        Id::PostProcess, Id::Texture};
  std::shared_ptr<gpu::Buffer> triangles[2][std::size(kDrawn)];
  for (auto& set : triangles)
    for (std::size_t i = 0; i < std::size(kDrawn); ++i)
      if (!(set[i] = CreateTriangle(device, GetShaderProgramSource(kDrawn[i])))) return false;
  const auto bindTriangle = [&](Id id, gpu::PrimitiveTopology topology, int set) {
    const std::size_t i = static_cast<std::size_t>(std::find(std::begin(kDrawn), std::end(kDrawn), id) - kDrawn);
    context->IASetVertexBuffers(0, triangles[set][i].get(), GetShaderProgramSource(id).vertexStride, 0);
    context->IASetIndexBuffer(r.indices.get(), gpu::Format::R32_UINT, 0);
    context->IASetPrimitiveTopology(topology);
  };
  const glm::mat4 identity = xm::Identity();
  const LightingBuffer lighting{};
  const gpu::Viewport viewport{0, 0, kTargetWidth, kTargetHeight, 0, 1};
  const float black[4] = {0, 0, 0, 1};
  gpu::ShaderResourceView* white = r.whiteTexture.get();

  const auto drawScene = [&](Id id) {
    switch (id) {
      case Id::Skybox: skyboxProgram.Render(context, 3, identity, identity, identity, skyTexture.get()); break;
      case Id::Static: staticProgram.Render(context, 3, identity, identity, identity, white, lighting); break;
      case Id::StaticOpaque:
        staticOpaqueProgram.Render(context, 3, identity, identity, identity, white, lighting);
        break;
      case Id::Cel: celProgram.Render(context, 3, identity, identity, identity, white, white, lighting, {}, {}); break;
      case Id::CelOpaque:
        celOpaqueProgram.Render(context, 3, identity, identity, identity, white, white, lighting, {}, {});
        break;
      case Id::Hologram:
        hologramProgram.Render(context, 3, identity, identity, identity, white, lighting, {}, 0.0f);
        break;
      case Id::DebugLine:
        if (debugLineProgram.SetParameters(context, identity, identity, identity)) debugLineProgram.Draw(context, 2);
        break;
      case Id::Particle: particleProgram.Render(context, 3, identity, identity, identity, white); break;
      case Id::Fire:
        fireProgram.Render(context, 3, identity, identity, identity, white, white, white, FireParameters{});
        break;
      default: break;
    }
  };

  context->OMSetRenderTargets({t.sceneTarget}, t.depthView);
  context->RSSetViewports(viewport);
  context->ClearRenderTargetView(*t.sceneTarget, black);
  context->ClearDepthStencilView(*t.depthView, gpu::ClearDepth, 1.0f, 0);
  d3d.EnableDepthTest();
  d3d.SetBlendAlpha();
  context->RSSetState(d3d.frontCullRasterizer.get());
  bindTriangle(Id::Skybox, gpu::PrimitiveTopology::TriangleList, 0);
  drawScene(Id::Skybox);
  context->RSSetState(d3d.backCullRasterizer.get());
  for (Id id : {Id::Static, Id::StaticOpaque, Id::Cel, Id::CelOpaque, Id::Hologram, Id::DebugLine, Id::Particle,
                Id::Fire}) {
    bindTriangle(id, id == Id::DebugLine ? gpu::PrimitiveTopology::LineList : gpu::PrimitiveTopology::TriangleList, 0);
    drawScene(id);
  }
  d3d.SetBlendAlphaIndependent();
  for (Id id : {Id::Particle, Id::Cel, Id::CelOpaque}) {
    bindTriangle(id, gpu::PrimitiveTopology::TriangleList, 0);
    drawScene(id);
  }
  d3d.SetBlendAlpha();
  // The frame points each program's layout at one mesh after another; after
  // a few such changes the driver stops feeding the attributes from one
  // buffer and makes machine code for separate ones. The programs that draw
  // many meshes get there here, with two buffers in turn.
  for (Id id : {Id::Static, Id::StaticOpaque, Id::Cel, Id::CelOpaque, Id::Hologram, Id::Particle, Id::Fire})
    for (int draw = 0; draw < kReboundDraws; ++draw) {
      bindTriangle(id, gpu::PrimitiveTopology::TriangleList, draw % 2);
      drawScene(id);
    }

  context->OMSetRenderTargets({t.outputTarget}, nullptr);
  d3d.DisableDepthTest();
  bindTriangle(Id::PostProcess, gpu::PrimitiveTopology::TriangleList, 0);
  postProcessProgram.Render(context, 3, identity, identity, identity, t.sceneColor, t.sceneDepth,
                            glm::vec4(1.0f));
  bindTriangle(Id::Texture, gpu::PrimitiveTopology::TriangleList, 0);
  textureProgram.Render(context, 3, identity, identity, identity, t.sceneColor);

  // Back to the state Direct3DContext::Initialize left.
  for (uint32_t slot = 0; slot < 3; ++slot) context->PSSetShaderResources(slot, nullptr);
  context->IASetVertexBuffers(0, nullptr, 0, 0);
  context->IASetIndexBuffer(nullptr, gpu::Format::R32_UINT, 0);
  context->IASetInputLayout(nullptr);
  context->SetProgram(nullptr);
  context->OMSetBlendState(nullptr, nullptr, 0xFFFFFFFFu);
  d3d.EnableDepthTest();
  d3d.SetBackBufferTarget();
  context->RSSetViewports(d3d.viewport);
  return true;
}
