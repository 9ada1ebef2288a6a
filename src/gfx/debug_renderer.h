// Debug lines: coloured segments collected during a frame and drawn in one
// line-list draw over the 3D scene.
//
// One fixed array of kMaxVertices vertices (two per line) with a count,
// mirrored by a default-usage GPU buffer that Draw overwrites whole. A shape
// that does not fit in what is left of the array is refused as a whole (the
// Add returns false) until the next Draw empties it. Positions are world
// units; colours are RGBA 0..1. The GPU buffer lives from Initialize to
// Shutdown; the collected vertices outlive it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gpu.h"
#include "platform/xmath.h"

class DebugLineProgram;

// 28 bytes, the line layout: position, then colour.
struct DebugVertex {
  glm::vec3 position;
  glm::vec4 color;
};
static_assert(sizeof(DebugVertex) == 28);

class DebugRenderer {
 public:
  static constexpr int64_t kMaxVertices = 4096;

  DebugRenderer();

  // Creates the GPU buffer (with the array as its contents) unless it exists.
  bool Initialize(gpu::Device* device);
  void Shutdown();

  // Six segments from the centre along +Z, -Z, +X, -X, +Y, -Y, in blue.
  bool AddSphereCross(const glm::vec3& centre, float radius);
  // The twelve edges of the axis-aligned box centre +- halfExtents, in green.
  bool AddBox(const glm::vec3& centre, const glm::vec3& halfExtents);
  bool AddLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color);

  // Uploads the whole array, draws the collected lines and empties the
  // array. False, drawing nothing, when the program's matrices cannot be
  // written or there is no GPU buffer; the array is emptied either way.
  bool Draw(gpu::DeviceContext* context, DebugLineProgram& program, const xm::mat4& world, const xm::mat4& view,
            const xm::mat4& projection);

  int64_t GetCount() const { return count; }
  const std::vector<DebugVertex>& Vertices() const { return vertices; }

 private:
  // Appends the segments (pairs of points) in one colour, or nothing when
  // they do not all fit.
  bool AddSegments(const glm::vec3* points, int64_t pointCount, const glm::vec4& color);

  std::vector<DebugVertex> vertices;  // always kMaxVertices long
  int64_t count = 0;
  std::shared_ptr<gpu::Buffer> vertexBuffer;
};
