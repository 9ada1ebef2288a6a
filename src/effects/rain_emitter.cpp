/*
 * Simulates falling drops in a fixed array and hands them to a ParticleBatch for drawing. Each
 * Step first frees expired slots, then may release one drop, then moves and ages the live ones and
 * uploads their squares, so a new drop already moves in the step that releases it.
 */
#include "effects/rain_emitter.h"

#include "effects/particle_slots.h"
#include "platform/random.h"

bool RainEmitter::Initialize(gpu::Device* device, const glm::vec3& emitterPosition, const glm::vec3& dropVelocity,
                             const glm::vec3& extent, float life, const glm::vec3& dropColor, float dropRate,
                             float size) {
  position = emitterPosition;
  velocity = dropVelocity;
  spawnExtent = extent;
  dropLife = static_cast<int>(life);
  color = dropColor;
  rate = dropRate;
  dropSize = size;
  accumulator = 0.0f;
  drops.assign(static_cast<std::size_t>(capacity), RainDrop{});
  dropCount = 0;
  return batch.Initialize(device, "Assets/Rain.dds", capacity);
}

void RainEmitter::Shutdown() {
  batch.Shutdown();
  drops = {};
  dropCount = 0;
}

bool RainEmitter::Step(float timeValue, gpu::DeviceContext* context) {
  RemoveExpired(drops, dropCount);
  accumulator += timeValue;
  // At a rate of 50 the threshold is 20. Restarting from zero discards any excess, so an
  // accumulator of 45 still releases one drop, not two.
  if (accumulator > 1000.0f / rate) {
    accumulator = 0.0f;
    if (dropCount < capacity - 1) ReleaseDrop();
  }
  for (int i = 0; i < dropCount; ++i) {
    RainDrop& drop = drops[static_cast<std::size_t>(i)];
    drop.position += drop.velocity;
    drop.life -= 1.0f;
  }
  return UploadVertices(context);
}

// Six draws: x, then y, then z of the spawn point.
void RainEmitter::ReleaseDrop() {
  RainDrop drop;
  drop.position = platform::RandomSpreadVector(platform::PictureRand) * spawnExtent + position;
  drop.color = color;
  drop.velocity = velocity;
  drop.alive = true;
  drop.life = static_cast<float>(dropLife);
  // Sorting at insertion is enough: the drops share one velocity, so their order by z does not
  // change as they fall.
  InsertByDepth(drops, dropCount, drop);
}

bool RainEmitter::UploadVertices(gpu::DeviceContext* context) {
  return batch.Rebuild(context, drops, dropCount, [this](const RainDrop&) { return dropSize; });
}
