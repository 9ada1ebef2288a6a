/*
 * Turns particle records into textured squares in a CPU vertex array and copies the front part of
 * it to a dynamic GPU buffer. Initialize either builds everything or, through Empty, reuses what
 * it has; Rebuild then runs ClearFrom, WriteSquare and Upload in that order, and Bind sets the
 * buffers for the draw. Two counts are kept apart: writtenSquares tracks the CPU array,
 * drawnSquares what the GPU buffer holds.
 */
#include "effects/particle_batch.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "platform/texture_loader.h"

bool ParticleBatch::Initialize(gpu::Device* device, std::string_view texturePath, int slotCount) {
  // createdOn is set only once both buffers exist, so a batch that failed halfway never takes this
  // shortcut and is built afresh.
  if (device && device == createdOn && vertexCount == slotCount * kVerticesPerSquare) return Empty(*device, texturePath);
  Shutdown();
  if (!device || !LoadTexture(*device, texturePath)) return false;
  vertexCount = slotCount * kVerticesPerSquare;
  vertices.assign(static_cast<std::size_t>(vertexCount), ParticleVertex{});
  std::vector<uint32_t> indices(static_cast<std::size_t>(vertexCount));
  std::iota(indices.begin(), indices.end(), 0u);

  const auto vertexBytes = static_cast<uint32_t>(vertices.size() * sizeof(ParticleVertex));
  // No initial data: only the squares of an upload are ever drawn.
  vertexBuffer = device->CreateBuffer({vertexBytes, gpu::Usage::Dynamic, gpu::BindVertexBuffer, true}, nullptr);
  if (!vertexBuffer) return false;
  const auto indexBytes = static_cast<uint32_t>(indices.size() * sizeof(uint32_t));
  indexBuffer = device->CreateBuffer({indexBytes, gpu::Usage::Default, gpu::BindIndexBuffer}, indices.data());
  if (!indexBuffer) return false;
  createdOn = device;
  return true;
}

// The batch made on this device for this slot count, drawn empty again
// and facing +x as a new one does.
bool ParticleBatch::Empty(gpu::Device& device, std::string_view texturePath) {
  ClearFrom(0);
  drawnSquares = 0;
  squareRight = {1.0f, 0.0f, 0.0f};
  if (texture && texturePath == texturePathLoaded) return true;
  if (LoadTexture(device, texturePath)) return true;
  Shutdown();  // nothing is drawn without its texture
  return false;
}

bool ParticleBatch::LoadTexture(gpu::Device& device, std::string_view texturePath) {
  texturePathLoaded = texturePath;
  std::string error;
  if (gpu::CreateDDSTextureFromFile(device, texturePathLoaded, texture, &error)) return true;
  std::fprintf(stderr, "particle texture %s: %s\n", texturePathLoaded.c_str(), error.c_str());
  texturePathLoaded.clear();
  return false;
}

void ParticleBatch::Shutdown() {
  createdOn = nullptr;
  indexBuffer.reset();
  vertexBuffer.reset();
  vertices = {};
  texture.reset();
  vertexCount = writtenSquares = drawnSquares = 0;
}

void ParticleBatch::ClearFrom(int square) {
  // Only the leftover squares need zeroing: with 30 written and 12 wanted, squares 12 to 29 are
  // cleared and Rebuild overwrites 0 to 11. When the count grows there is nothing to clear.
  if (square < writtenSquares)
    std::fill(vertices.begin() + square * kVerticesPerSquare, vertices.begin() + writtenSquares * kVerticesPerSquare,
              ParticleVertex{});
  writtenSquares = square;
}

void ParticleBatch::WriteSquare(int slot, const glm::vec3& center, float halfSide, const glm::vec3& color) {
  const glm::vec4 rgba(color, 1.0f);
  // halfSide reaches from the centre to an edge: centre (1, 2, 0), half side 0.5 and right +x give
  // corners from (0.5, 1.5, 0) to (1.5, 2.5, 0).
  const glm::vec3 across = squareRight * halfSide, up(0.0f, halfSide, 0.0f);
  const glm::vec3 leftBottom = center - across - up, leftTop = center - across + up;
  const glm::vec3 rightBottom = center + across - up, rightTop = center + across + up;
  ParticleVertex* six = &vertices[static_cast<std::size_t>(slot * kVerticesPerSquare)];
  // Two triangles with the same winding, so the cull treats both alike. The shared corners are
  // repeated because the indices simply count upwards.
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
  // Changed only after a successful write, so the index count keeps matching the buffer's
  // contents. Thirty squares take 30 * 6 * 36 = 6480 bytes.
  drawnSquares = squares;
  return true;
}

void ParticleBatch::Bind(gpu::DeviceContext* context) const {
  context->IASetVertexBuffers(0, vertexBuffer.get(), sizeof(ParticleVertex), 0);
  context->IASetIndexBuffer(indexBuffer.get(), gpu::Format::R32_UINT, 0);
  context->IASetPrimitiveTopology(gpu::PrimitiveTopology::TriangleList);
}
