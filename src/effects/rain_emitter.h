// The rain over the arena. Not built yet: this placeholder keeps the
// renderer's set-up call and its values, stores them, and has no drops, no
// texture and no GPU buffers, so nothing is drawn. Positions and extents are
// world units, velocity is units per step, life is in steps, rate is drops
// per 1000 time units, drop size in world units.
#pragma once

#include <glm/glm.hpp>

#include "platform/gpu.h"

class RainEmitter {
 public:
  // False without a device; otherwise stores the values.
  bool Initialize(gpu::Device* device, const glm::vec3& emitterPosition, const glm::vec3& dropVelocity,
                  const glm::vec3& extent, float life, const glm::vec3& dropColor, float dropRate, float size) {
    position = emitterPosition;
    velocity = dropVelocity;
    spawnExtent = extent;
    dropLife = static_cast<int>(life);
    color = dropColor;
    rate = dropRate;
    dropSize = size;
    return device != nullptr;
  }

  glm::vec3 spawnExtent{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec3 color{0.0f};
  float dropSize = 0.0f;
  float rate = 0.0f;
  glm::vec3 position{0.0f};
  int dropLife = 0;
};
