// The flame billboard: the quad of "Assets/square.txt" in GPU buffers and
// the three fire textures, drawn with the fire program. Each burning barrel
// fire and the burning player own one.
//
// Initialize stops at the first failure and says why on stderr (the message
// names the file); a visual that failed is never ready and is not drawn.
// Release frees the buffers, the textures and the vertex array; the
// destructor calls it. Needs a device; without one it is never ready.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gpu.h"
#include "gfx/screen_quad.h"

inline constexpr const char* kFireQuadFile = "Assets/square.txt";

class FireVisual {
 public:
  FireVisual() = default;
  ~FireVisual() { Release(); }
  FireVisual(const FireVisual&) = delete;
  FireVisual& operator=(const FireVisual&) = delete;

  bool Initialize(gpu::Device* device);
  // Vertex stride 20, 32-bit indices, triangle list.
  void Bind(gpu::DeviceContext* context) const;
  void Release();

  bool IsReady() const { return vertexBuffer && indexBuffer && colorTexture && noiseTexture && alphaTexture; }
  std::int32_t GetIndexCount() const { return indexCount; }
  gpu::ShaderResourceView* GetColorTexture() const { return colorTexture.get(); }
  gpu::ShaderResourceView* GetNoiseTexture() const { return noiseTexture.get(); }
  gpu::ShaderResourceView* GetAlphaTexture() const { return alphaTexture.get(); }

 private:
  bool Fail(const std::string& reason);

  std::shared_ptr<gpu::Buffer> vertexBuffer;
  std::shared_ptr<gpu::Buffer> indexBuffer;
  std::int32_t vertexCount = 0;
  std::int32_t indexCount = 0;
  std::shared_ptr<gpu::ShaderResourceView> colorTexture, noiseTexture, alphaTexture;
  std::vector<QuadVertex> vertices;
};
