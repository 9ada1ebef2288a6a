// What an emitter draws with: its texture, six vertices per particle slot
// rebuilt on the CPU every step, and an index buffer holding
// 0 .. vertexCount - 1 that never changes.
//
// Only the live squares, packed at the front, are uploaded and drawn; on the
// CPU an empty slot's six vertices are zero. Initialize allocates everything
// once; a later Initialize on the same device with the same slot count keeps
// the buffers (and the texture, for the same path) and only empties them.
// Shutdown (or destruction) releases it. The GPU objects keep the device alive, so the batch may
// outlive the renderer's context.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "effects/particle_records.h"
#include "platform/gpu.h"

class ParticleBatch {
 public:
  // Loads the DDS texture at texturePath (relative to the game directory) and
  // creates the buffers for slotCount squares. False, with a message on
  // stderr for a texture that cannot be loaded, at the first failure.
  bool Initialize(gpu::Device* device, std::string_view texturePath, int slotCount);
  void Shutdown();

  // Writes the square of each of the first count records (half side
  // halfSide(record), upright in the plane of the facing direction and world
  // up, the record's colour with alpha 1), zeroes the slots after them, then
  // uploads the count squares. False when the upload is refused (the buffer
  // and the drawn count stay as they were) or the batch was never created
  // (nothing is written).
  template <class Record, class HalfSide>
  bool Rebuild(gpu::DeviceContext* context, const std::vector<Record>& records, int count, HalfSide halfSide) {
    if (!vertexBuffer) return false;
    count = std::clamp(count, 0, vertexCount / kVerticesPerSquare);
    ClearFrom(count);
    for (int i = 0; i < count; ++i) {
      const Record& record = records[static_cast<std::size_t>(i)];
      WriteSquare(i, record.position, halfSide(record), record.color);
    }
    return Upload(context, count);
  }

  // The squares' horizontal edge direction from the next Rebuild on: the
  // camera's right (unit length, horizontal) turns them to face the camera
  // from any side, as the back-face cull would otherwise drop them when seen
  // from behind. Starts as +x, the x-y plane.
  void FaceAlong(const glm::vec3& right) { squareRight = right; }

  // Vertex buffer in slot 0 (stride 36), 32-bit indices, triangle list.
  void Bind(gpu::DeviceContext* context) const;
  gpu::ShaderResourceView* GetTexture() const { return texture.get(); }
  // The indices of the squares the last upload holds, the live ones.
  int GetIndexCount() const { return drawnSquares * kVerticesPerSquare; }
  const std::vector<ParticleVertex>& GetVertices() const { return vertices; }

 private:
  static constexpr int kVerticesPerSquare = 6;

  bool Empty(gpu::Device& device, std::string_view texturePath);
  bool LoadTexture(gpu::Device& device, std::string_view texturePath);
  void ClearFrom(int square);
  void WriteSquare(int slot, const glm::vec3& center, float halfSide, const glm::vec3& color);
  bool Upload(gpu::DeviceContext* context, int squares);

  gpu::Device* createdOn = nullptr;
  std::string texturePathLoaded;
  std::shared_ptr<gpu::ShaderResourceView> texture;
  glm::vec3 squareRight{1.0f, 0.0f, 0.0f};
  int vertexCount = 0;
  int writtenSquares = 0;  // the squares on the CPU that may not be zero
  int drawnSquares = 0;
  std::vector<ParticleVertex> vertices;
  std::shared_ptr<gpu::Buffer> vertexBuffer;
  std::shared_ptr<gpu::Buffer> indexBuffer;
};
