/*
 * Loads the billboard's geometry and textures and binds the buffers for drawing. Initialize starts
 * from a released state, and its failures with a message go through Fail, which releases again, so
 * no half-loaded visual remains. Bind sets only geometry; the textures are fetched through the
 * getters.
 */
#include "gfx/fire_visual.h"

#include <cstdio>
#include <numeric>

#include "platform/texture_loader.h"
#include "gfx/fire_quad_file.h"

bool FireVisual::Fail(const std::string& reason) {
  std::fprintf(stderr, "Fire: %s; the fire is not drawn\n", reason.c_str());
  Release();
  return false;
}

bool FireVisual::Initialize(gpu::Device* device) {
  Release();
  FireQuadData quad = ReadFireQuadFile(kFireQuadFile);
  if (!quad.Ok()) return Fail(quad.error);
  // Without a device the method ends quietly, but only after a bad file has been reported.
  if (!device) return false;
  vertices = std::move(quad.vertices);
  // The parser allows at most 65536 vertices, so the count fits 32 bits.
  vertexCount = indexCount = static_cast<std::int32_t>(vertices.size());
  std::vector<std::uint32_t> indices(vertices.size());
  // Indices run 0, 1, 2 and so on: vertices are used once each in file order, three to a triangle.
  std::iota(indices.begin(), indices.end(), 0u);
  vertexBuffer = device->CreateBuffer(
      {static_cast<std::uint32_t>(vertices.size() * sizeof(QuadVertex)), gpu::Usage::Immutable, gpu::BindVertexBuffer},
      vertices.data());
  indexBuffer = device->CreateBuffer(
      {static_cast<std::uint32_t>(indices.size() * sizeof(std::uint32_t)), gpu::Usage::Immutable, gpu::BindIndexBuffer},
      indices.data());
  if (!vertexBuffer || !indexBuffer) return Fail("cannot create the buffers of " + std::string(kFireQuadFile));
  std::string error;
  // The pairs carry the addresses of the members, so each load fills its member directly.
  for (auto [path, view] : {std::pair{"Assets/FireColor.dds", &colorTexture},
                            std::pair{"Assets/FireNoise.dds", &noiseTexture},
                            std::pair{"Assets/FireAlpha.dds", &alphaTexture}})
    if (!gpu::CreateDDSTextureFromFile(*device, path, *view, &error)) return Fail(error);
  return true;
}

void FireVisual::Bind(gpu::DeviceContext* context) const {
  context->IASetVertexBuffers(0, vertexBuffer.get(), sizeof(QuadVertex), 0);
  context->IASetIndexBuffer(indexBuffer.get(), gpu::Format::R32_UINT, 0);
  context->IASetPrimitiveTopology(gpu::PrimitiveTopology::TriangleList);
}

void FireVisual::Release() {
  colorTexture.reset();
  noiseTexture.reset();
  alphaTexture.reset();
  vertexBuffer.reset();
  indexBuffer.reset();
  vertices.clear();
  vertexCount = indexCount = 0;
}
