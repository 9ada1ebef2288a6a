// The sprite batch: textured, tinted quads in layout pixels, collected
// between Begin and End and drawn at End in submission order (deferred
// mode), one draw per run of sprites that share a texture.
//
// Begin takes the pipeline states the caller wants (null picks the batch's
// own: straight-alpha blending, no depth, no culling, linear clamp sampling)
// and a transform applied before the pixel-to-clip mapping. A blend state
// with alpha-to-coverage drops pixels below alpha 0.5, as a single-sampled
// target covers them on Direct3D, so transparent texels never write depth.
// The batch keeps raw pointers to the states and textures it is given until
// End; they must outlive it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gpu.h"
#include "ui/ui_types.h"

enum class SpriteSortMode { Deferred };

enum SpriteEffects : uint32_t { SpriteEffectsNone = 0, FlipHorizontally = 1, FlipVertically = 2 };

class SpriteBatch {
 public:
  SpriteBatch(gpu::Device& device, gpu::DeviceContext& context);
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  // Compiles shaders/SpriteBatch.vs and .ps from the working directory and
  // creates the default states; false with the reason in *error.
  bool Initialize(std::string* error = nullptr);

  // The pixel area sprites map onto; 1920 x 1080 until set.
  void SetViewport(float width, float height);

  void Begin(SpriteSortMode sortMode = SpriteSortMode::Deferred, const gpu::BlendState* blendState = nullptr,
             const gpu::SamplerState* samplerState = nullptr, const gpu::DepthStencilState* depthState = nullptr,
             const gpu::RasterizerState* rasterizerState = nullptr, const glm::mat4& transform = glm::mat4(1.0f));
  // Into a destination rectangle; source null means the whole texture.
  // origin is in source texels: the point that lands on the rectangle's
  // top-left corner and that the sprite turns about (radians, clockwise on
  // screen).
  void Draw(const gpu::ShaderResourceView& texture, const UIRect& destination, const UIRect* source,
            UIColor color = kWhite, float rotation = 0.0f, glm::vec2 origin = {0, 0},
            SpriteEffects effects = SpriteEffectsNone, float layerDepth = 0.0f);
  // At a position, the source scaled by scale.
  void Draw(const gpu::ShaderResourceView& texture, glm::vec2 position, const UIRect* source, UIColor color,
            float rotation, glm::vec2 origin, glm::vec2 scale, SpriteEffects effects = SpriteEffectsNone,
            float layerDepth = 0.0f);
  void End();

 private:
  struct Sprite {
    const gpu::ShaderResourceView* texture;
    glm::vec2 position, size;  // destination corner and size in pixels
    glm::vec2 origin;          // in destination pixels
    glm::vec4 uv;              // u0, v0, u1, v1
    UIColor color;
    float rotation, depth;
  };
  struct Vertex {
    float x, y, z;
    float r, g, b, a;
    float u, v;
  };

  void Queue(const gpu::ShaderResourceView& texture, glm::vec2 position, glm::vec2 size, glm::vec2 origin,
             const UIRect* source, UIColor color, float rotation, SpriteEffects effects, float layerDepth);
  bool ReserveBuffers(size_t spriteCount);
  void WriteVertices(const Sprite& sprite, Vertex* out) const;
  void ApplyStates();

  gpu::Device& device;
  gpu::DeviceContext& context;
  std::shared_ptr<gpu::Program> program;
  std::shared_ptr<gpu::InputLayout> layout;
  std::shared_ptr<gpu::Buffer> vertexBuffer, indexBuffer, transformBuffer, coverageBuffer;
  size_t capacity = 0;  // sprites the two geometry buffers hold
  std::shared_ptr<gpu::BlendState> defaultBlend;
  std::shared_ptr<gpu::DepthStencilState> defaultDepth;
  std::shared_ptr<gpu::RasterizerState> defaultRasterizer;
  std::shared_ptr<gpu::SamplerState> defaultSampler;
  float viewportWidth = 1920.0f, viewportHeight = 1080.0f;

  bool inBegin = false;
  const gpu::BlendState* blend = nullptr;
  const gpu::SamplerState* sampler = nullptr;
  const gpu::DepthStencilState* depth = nullptr;
  const gpu::RasterizerState* rasterizer = nullptr;
  glm::mat4 userTransform{1.0f};
  std::vector<Sprite> sprites;
};
