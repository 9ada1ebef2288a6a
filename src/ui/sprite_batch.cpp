/*
 * Collects sprites on the CPU and turns them into indexed quads on the GPU. Initialize has to
 * succeed before drawing; after that Begin records the states, both Draw forms reduce their
 * arguments to destination pixels and pass them to Queue, and End does all the GPU work. End makes
 * room in the buffers, writes the vertices, binds the pipeline through ApplyStates and issues the
 * draws. The pipeline state it binds is left bound afterwards, so other rendering code must set
 * its own.
 */
#include "ui/sprite_batch.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kVertexShaderPath = "shaders/SpriteBatch.vs";
constexpr const char* kPixelShaderPath = "shaders/SpriteBatch.ps";
constexpr size_t kInitialCapacity = 512;

// Layout pixels to clip space, y down: (0, 0) is the top-left corner.
glm::mat4 PixelToClip(float width, float height) {
  // Scales first, then shifts. On a 1920 x 1080 area, x 960 becomes 1 - 1 = 0 and y 1080 becomes
  // -2 + 1 = -1, the bottom edge.
  return xm::Multiply(xm::Scaling(2.0f / width, -2.0f / height, 1.0f), xm::Translation(-1.0f, 1.0f, 0.0f));
}

glm::vec2 TextureSize(const gpu::ShaderResourceView& texture) {
  const gpu::Texture2DDesc& desc = texture.GetTexture().GetDesc();
  return {static_cast<float>(desc.width), static_cast<float>(desc.height)};
}

gpu::BlendDesc StraightAlphaBlend() {
  gpu::BlendDesc desc;
  gpu::RenderTargetBlendDesc& target = desc.renderTarget[0];
  target.blendEnable = true;
  // Colours are expected not to be multiplied by alpha already: the blend does that, adding the
  // target weighted by one minus alpha.
  target.srcBlend = gpu::Blend::SrcAlpha;
  target.destBlend = gpu::Blend::InvSrcAlpha;
  return desc;
}

}  // namespace

// Device and context are held by reference and must outlive the batch.
SpriteBatch::SpriteBatch(gpu::Device& gpuDevice, gpu::DeviceContext& gpuContext)
    : device(gpuDevice), context(gpuContext) {}

SpriteBatch::~SpriteBatch() = default;

bool SpriteBatch::Initialize(std::string* error) {
  platform::ShaderCompiler compiler;
  platform::ProgramCompileResult compiled =
      compiler.CompileProgram(kVertexShaderPath, "SpriteVertexShader", kPixelShaderPath, "SpritePixelShader");
  if (compiled.status != platform::ShaderCompileStatus::Success) {
    if (error) *error = compiled.message.empty() ? std::string("cannot read the sprite shaders") : compiled.message;
    return false;
  }
  std::string driverLog;
  program = device.CreateProgram(compiled.program, &driverLog);
  // Only a cached program that the driver rejected with a message is compiled again; a fresh one
  // would fail the same way.
  if (!program && !driverLog.empty() && compiled.program.FromCache()) {
    // The kept translation is not one the driver takes: make it again.
    compiled = compiler.CompileProgram(kVertexShaderPath, "SpriteVertexShader", kPixelShaderPath, "SpritePixelShader",
                                       platform::ShaderCacheUse::Refresh);
    if (compiled.status == platform::ShaderCompileStatus::Success)
      program = device.CreateProgram(compiled.program, &driverLog);
  }
  if (!program && error) *error = driverLog;
  // The byte offsets must match struct Vertex: three position floats end at 12, four colour floats
  // at 28, and two texture coordinates follow.
  layout = device.CreateInputLayout({{"POSITION", 0, gpu::Format::R32G32B32_FLOAT, 0, 0},
                                     {"COLOR", 0, gpu::Format::R32G32B32A32_FLOAT, 0, 12},
                                     {"TEXCOORD", 0, gpu::Format::R32G32_FLOAT, 0, 28}},
                                    compiled.program.vertex);
  // 64 bytes hold the 4 x 4 float matrix and 16 the single vector that ApplyStates writes.
  transformBuffer = device.CreateBuffer({64, gpu::Usage::Dynamic, gpu::BindConstantBuffer, true});
  coverageBuffer = device.CreateBuffer({16, gpu::Usage::Dynamic, gpu::BindConstantBuffer, true});
  defaultBlend = device.CreateBlendState(StraightAlphaBlend());
  gpu::DepthStencilDesc noDepth;
  noDepth.depthEnable = false;
  noDepth.depthWriteMask = gpu::DepthWriteMask::Zero;
  defaultDepth = device.CreateDepthStencilState(noDepth);
  gpu::RasterizerDesc noCull;
  noCull.cullMode = gpu::CullMode::None;
  defaultRasterizer = device.CreateRasterizerState(noCull);
  defaultSampler = device.CreateSamplerState(gpu::SamplerDesc{});
  // ReserveBuffers stands last, so the geometry buffers are created only once everything else
  // exists.
  const bool ready = program && layout && transformBuffer && coverageBuffer && defaultBlend && defaultDepth &&
                     defaultRasterizer && defaultSampler && ReserveBuffers(kInitialCapacity);
  // The general message is used only where no compiler or driver text has been stored.
  if (!ready && error && error->empty()) *error = "cannot create the sprite batch's GPU objects";
  return ready;
}

void SpriteBatch::SetViewport(float width, float height) {
  // Read when End runs, so a change between Begin and End affects the sprites already queued.
  viewportWidth = width;
  viewportHeight = height;
}

void SpriteBatch::Begin(SpriteSortMode, const gpu::BlendState* blendState, const gpu::SamplerState* samplerState,
                        const gpu::DepthStencilState* depthState, const gpu::RasterizerState* rasterizerState,
                        const glm::mat4& transform) {
  if (inBegin) {
    std::fprintf(stderr, "SpriteBatch: Begin without End; the earlier sprites are drawn now\n");
    // Must run before the fields below are overwritten, so the earlier sprites are drawn with
    // their own states and transform.
    End();
  }
  inBegin = true;
  // After this the four state pointers are taken as set; ApplyStates reads through blend without a
  // check.
  blend = blendState ? blendState : defaultBlend.get();
  sampler = samplerState ? samplerState : defaultSampler.get();
  depth = depthState ? depthState : defaultDepth.get();
  rasterizer = rasterizerState ? rasterizerState : defaultRasterizer.get();
  userTransform = transform;
  sprites.clear();
}

void SpriteBatch::Draw(const gpu::ShaderResourceView& texture, const UIRect& destination, const UIRect* source,
                       UIColor color, float rotation, glm::vec2 origin, SpriteEffects effects, float layerDepth) {
  const glm::vec2 size(static_cast<float>(destination.Width()), static_cast<float>(destination.Height()));
  const glm::vec2 sourceSize =
      source ? glm::vec2(static_cast<float>(source->Width()), static_cast<float>(source->Height()))
             : TextureSize(texture);
  // Turns the origin from source texels into destination pixels: a 64-texel source drawn 128 wide
  // has factor 2, so origin 32 becomes 64. An empty source side gives 0 instead of a division by
  // zero.
  const glm::vec2 toDestination(sourceSize.x != 0 ? size.x / sourceSize.x : 0.0f,
                                sourceSize.y != 0 ? size.y / sourceSize.y : 0.0f);
  Queue(texture, {destination.left, destination.top}, size, origin * toDestination, source, color, rotation,
        effects, layerDepth);
}

void SpriteBatch::Draw(const gpu::ShaderResourceView& texture, glm::vec2 position, const UIRect* source,
                       UIColor color, float rotation, glm::vec2 origin, glm::vec2 scale, SpriteEffects effects,
                       float layerDepth) {
  const glm::vec2 sourceSize =
      source ? glm::vec2(static_cast<float>(source->Width()), static_cast<float>(source->Height()))
             : TextureSize(texture);
  // The origin is scaled along with the size, so it stays on the same texel at any scale.
  Queue(texture, position, sourceSize * scale, origin * scale, source, color, rotation, effects, layerDepth);
}

void SpriteBatch::Queue(const gpu::ShaderResourceView& texture, glm::vec2 position, glm::vec2 size,
                        glm::vec2 origin, const UIRect* source, UIColor color, float rotation,
                        SpriteEffects effects, float layerDepth) {
  if (!inBegin) {
    std::fprintf(stderr, "SpriteBatch: Draw outside Begin/End is ignored\n");
    return;
  }
  // The source rectangle is turned into texture coordinates here and its pointer is not kept, so
  // callers may pass a local one. Texels 32 to 64 of a texture 128 wide become 0.25 to 0.5.
  const glm::vec2 textureSize = TextureSize(texture);
  glm::vec4 uv(0, 0, 1, 1);
  if (source && textureSize.x > 0 && textureSize.y > 0)
    uv = {source->left / textureSize.x, source->top / textureSize.y, source->right / textureSize.x,
          source->bottom / textureSize.y};
  // Swapping the edges mirrors just the chosen part of the texture; the quad itself stays in
  // place.
  if (effects & FlipHorizontally) std::swap(uv.x, uv.z);
  if (effects & FlipVertically) std::swap(uv.y, uv.w);
  sprites.push_back({&texture, position, size, origin, uv, color, rotation, layerDepth});
}

// Corners in the order top left, top right, bottom left, bottom right; the
// two triangles (0 1 2, 1 3 2) run clockwise on screen.
void SpriteBatch::WriteVertices(const Sprite& sprite, Vertex* out) const {
  const float c = std::cos(sprite.rotation), s = std::sin(sprite.rotation);
  for (int corner = 0; corner < 4; ++corner) {
    // Bit 0 of the corner number picks right and bit 1 picks bottom, so corner 2 is (0, 1), bottom
    // left.
    const float cx = static_cast<float>(corner & 1), cy = static_cast<float>(corner >> 1);
    // Subtracting the origin before the turn makes it the pivot, and it then lands exactly on
    // sprite.position.
    const glm::vec2 local = glm::vec2(cx, cy) * sprite.size - sprite.origin;
    // As y points down, a positive angle turns clockwise: at a quarter turn (1, 0) goes to (0, 1),
    // which is below.
    const glm::vec2 turned(local.x * c - local.y * s, local.x * s + local.y * c);
    const glm::vec2 at = sprite.position + turned;
    out[corner] = {at.x,           at.y,           sprite.depth,
                   sprite.color.r, sprite.color.g, sprite.color.b,
                   sprite.color.a, cx == 0 ? sprite.uv.x : sprite.uv.z, cy == 0 ? sprite.uv.y : sprite.uv.w};
  }
}

bool SpriteBatch::ReserveBuffers(size_t spriteCount) {
  if (spriteCount <= capacity) return true;
  // Doubling keeps regrowth rare: from 512, a request for 1300 goes through 1024 to 2048.
  size_t grown = capacity ? capacity : kInitialCapacity;
  while (grown < spriteCount) grown *= 2;
  std::vector<uint32_t> indices;
  indices.reserve(grown * 6);
  // The index pattern does not depend on what is drawn, so it is written once per growth. Sprite 1
  // gets 4, 5, 6, 5, 7, 6.
  for (uint32_t i = 0; i < grown; ++i)
    for (uint32_t corner : {0u, 1u, 2u, 1u, 3u, 2u}) indices.push_back(4 * i + corner);
  vertexBuffer = device.CreateBuffer(
      {static_cast<uint32_t>(grown * 4 * sizeof(Vertex)), gpu::Usage::Dynamic, gpu::BindVertexBuffer, true});
  indexBuffer = device.CreateBuffer(
      {static_cast<uint32_t>(indices.size() * 4), gpu::Usage::Immutable, gpu::BindIndexBuffer}, indices.data());
  // If either buffer fails, capacity drops to 0, so the next call builds both again instead of
  // using one alone.
  capacity = vertexBuffer && indexBuffer ? grown : 0;
  return capacity > 0;
}

void SpriteBatch::ApplyStates() {
  // The caller's transform applies first, in layout pixels, and the mapping to clip space second;
  // the product is transposed for the shader.
  auto* matrix = static_cast<glm::mat4*>(context.Map(*transformBuffer));
  *matrix = xm::Transpose(xm::Multiply(userTransform, PixelToClip(viewportWidth, viewportHeight)));
  context.Unmap(*transformBuffer);
  auto* cutoff = static_cast<glm::vec4*>(context.Map(*coverageBuffer));
  *cutoff = glm::vec4(blend->desc.alphaToCoverageEnable ? 0.5f : 0.0f, 0, 0, 0);
  context.Unmap(*coverageBuffer);

  context.OMSetBlendState(blend, nullptr, 0xFFFFFFFF);
  context.OMSetDepthStencilState(depth, 0);
  context.RSSetState(rasterizer);
  context.IASetInputLayout(layout.get());
  // ReserveBuffers may have replaced these buffers, so End calls it before this binding.
  context.IASetVertexBuffers(0, vertexBuffer.get(), sizeof(Vertex), 0);
  context.IASetIndexBuffer(indexBuffer.get(), gpu::Format::R32_UINT, 0);
  context.IASetPrimitiveTopology(gpu::PrimitiveTopology::TriangleList);
  context.SetProgram(program.get());
  context.VSSetConstantBuffers(0, transformBuffer.get());
  context.PSSetConstantBuffers(0, coverageBuffer.get());
  context.PSSetSamplers(0, sampler);
}

void SpriteBatch::End() {
  if (!inBegin) return;
  inBegin = false;
  if (sprites.empty()) return;
  // Has to come before the mapping below, since growing replaces the vertex buffer without copying
  // its contents.
  if (!ReserveBuffers(sprites.size())) {
    std::fprintf(stderr, "SpriteBatch: no room for %zu sprites; nothing drawn\n", sprites.size());
    sprites.clear();
    return;
  }
  auto* vertices = static_cast<Vertex*>(context.Map(*vertexBuffer));
  for (size_t i = 0; i < sprites.size(); ++i) WriteVertices(sprites[i], vertices + 4 * i);
  context.Unmap(*vertexBuffer);
  ApplyStates();
  // Only neighbours are joined, which preserves the overlap order: textures A, A, B, A take three
  // draws.
  for (size_t start = 0; start < sprites.size();) {
    size_t end = start + 1;
    while (end < sprites.size() && sprites[end].texture == sprites[start].texture) ++end;
    context.PSSetShaderResources(0, sprites[start].texture);
    // The base vertex shifts the shared indices to the run's first sprite: sprites 2 to 4 need 18
    // indices from index 0 with base vertex 8.
    context.DrawIndexed(static_cast<uint32_t>((end - start) * 6), 0, static_cast<int32_t>(start * 4));
    start = end;
  }
  // Drops the texture pointers; the GPU buffers keep their size for the next batch.
  sprites.clear();
}
