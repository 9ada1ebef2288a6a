#include "effects/particle_batch.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "platform/texture_loader.h"

bool ParticleBatch::Initialize(gpu::Device* device, const std::string& texturePath, int slotCount) {
  Shutdown();
  if (!device) return false;
  std::string error;
  if (!gpu::CreateDDSTextureFromFile(*device, texturePath, texture, &error)) {
    std::fprintf(stderr, "particle texture %s: %s\n", texturePath.c_str(), error.c_str());
    return false;
  }
  vertexCount = slotCount * kVerticesPerSquare;
  vertices.assign(static_cast<std::size_t>(vertexCount), ParticleVertex{});
  std::vector<uint32_t> indices(static_cast<std::size_t>(vertexCount));
  std::iota(indices.begin(), indices.end(), 0u);

  const auto vertexBytes = static_cast<uint32_t>(vertices.size() * sizeof(ParticleVertex));
  vertexBuffer = device->CreateBuffer({vertexBytes, gpu::Usage::Dynamic, gpu::BindVertexBuffer, true}, vertices.data());
  if (!vertexBuffer) return false;
  const auto indexBytes = static_cast<uint32_t>(indices.size() * sizeof(uint32_t));
  indexBuffer = device->CreateBuffer({indexBytes, gpu::Usage::Default, gpu::BindIndexBuffer}, indices.data());
  return indexBuffer != nullptr;
}

void ParticleBatch::Shutdown() {
  indexBuffer.reset();
  vertexBuffer.reset();
  vertices = {};
  texture.reset();
  vertexCount = writtenSquares = drawnSquares = 0;
}

void ParticleBatch::ClearFrom(int square) {
  if (square < writtenSquares)
    std::fill(vertices.begin() + square * kVerticesPerSquare, vertices.begin() + writtenSquares * kVerticesPerSquare,
              ParticleVertex{});
  writtenSquares = square;
}

void ParticleBatch::WriteSquare(int slot, const glm::vec3& center, float halfSide, const glm::vec3& color) {
  const glm::vec4 rgba(color, 1.0f);
  const glm::vec3 across = squareRight * halfSide, up(0.0f, halfSide, 0.0f);
  const glm::vec3 leftBottom = center - across - up, leftTop = center - across + up;
  const glm::vec3 rightBottom = center + across - up, rightTop = center + across + up;
  ParticleVertex* six = &vertices[static_cast<std::size_t>(slot * kVerticesPerSquare)];
  six[0] = {leftBottom, {0.0f, 1.0f}, rgba};
  six[1] = {leftTop, {0.0f, 0.0f}, rgba};
  six[2] = {rightBottom, {1.0f, 1.0f}, rgba};
  six[3] = {rightBottom, {1.0f, 1.0f}, rgba};
  six[4] = {leftTop, {0.0f, 0.0f}, rgba};
  six[5] = {rightTop, {1.0f, 0.0f}, rgba};
}

bool ParticleBatch::Upload(gpu::DeviceContext* context, int squares) {
  const auto bytes = static_cast<uint32_t>(squares * kVerticesPerSquare * sizeof(ParticleVertex));
  if (!context || !context->WritePrefix(*vertexBuffer, vertices.data(), bytes)) return false;
  drawnSquares = squares;
  return true;
}

void ParticleBatch::Bind(gpu::DeviceContext* context) const {
  context->IASetVertexBuffers(0, vertexBuffer.get(), sizeof(ParticleVertex), 0);
  context->IASetIndexBuffer(indexBuffer.get(), gpu::Format::R32_UINT, 0);
  context->IASetPrimitiveTopology(gpu::PrimitiveTopology::TriangleList);
}
