// The rain over the arena: drops released at a fixed rate at random points
// of a wide area above the emitter's position, falling in a straight line,
// textured with "Assets/Rain.dds" and drawn at world = translation to
// GetPosition() with the particle program.
//
// Units: world units for positions, extents and the drop size, world units
// per step for the velocity, steps for the drop life. The release rate is
// drops per 1000 units of the time value each Step is handed (the renderer
// hands it the game's total elapsed seconds). At most 4999 drops fall at
// once; storage is allocated once by Initialize. Owned by the renderer;
// the texture pointer stays valid until Shutdown.
#pragma once

#include <vector>

#include "effects/particle_batch.h"
#include "effects/particle_records.h"
#include "platform/gpu.h"

class RainEmitter {
 public:
  // Drops start at position + a random point of the box +-extent around it
  // (the drawing adds the position again) and live `life` steps
  // (truncated). False when the texture or the buffers cannot be made.
  bool Initialize(gpu::Device* device, const glm::vec3& emitterPosition, const glm::vec3& dropVelocity,
                  const glm::vec3& extent, float life, const glm::vec3& dropColor, float dropRate, float size);

  // Removes spent drops, releases at most one drop, moves the rest and
  // uploads the vertices; false only when the upload fails.
  bool Step(float timeValue, gpu::DeviceContext* context);

  void Bind(gpu::DeviceContext* context) const { batch.Bind(context); }
  // The drops of the next steps face along this horizontal right.
  void FaceAlong(const glm::vec3& right) { batch.FaceAlong(right); }
  glm::vec3 GetPosition() const { return position; }
  gpu::ShaderResourceView* GetTexture() const { return batch.GetTexture(); }
  // The indices of the live drops' squares, as the last step uploaded them.
  int GetIndexCount() const { return batch.GetIndexCount(); }
  void Shutdown();

  // What the last step left: live drops packed at the front.
  int GetDropCount() const { return dropCount; }
  const std::vector<RainDrop>& GetDrops() const { return drops; }
  const std::vector<ParticleVertex>& GetVertices() const { return batch.GetVertices(); }

 private:
  void ReleaseDrop();
  bool UploadVertices(gpu::DeviceContext* context);

  glm::vec3 spawnExtent{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec3 color{0.0f};
  float dropSize = 0.0f;
  float rate = 0.0f;
  float accumulator = 0.0f;
  glm::vec3 position{0.0f};
  int capacity = 5000;
  int dropCount = 0;
  int dropLife = 0;
  std::vector<RainDrop> drops;
  ParticleBatch batch;
};
