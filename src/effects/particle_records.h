// The records the emitters simulate and the vertex they draw with.
//
// Positions are world units relative to the emitter's position, velocities
// world units per step, lives a number of steps, sizes half the side of a
// particle's square. Colours are red, green, blue from 0 to 1.
#pragma once

#include <glm/glm.hpp>

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 color{0.0f};
  glm::vec3 velocity{0.0f};
  float life = 0.0f;  // removed once at or below 0
  float size = 0.0f;
  bool alive = false;
};

// A rain drop: every drop is drawn at the rain's one drop size.
struct RainDrop {
  glm::vec3 position{0.0f};
  glm::vec3 color{0.0f};
  glm::vec3 velocity{0.0f};
  float life = 0.0f;
  bool alive = false;
};

// 36 bytes, the particle program's layout: position, texture coordinate,
// colour with alpha.
struct ParticleVertex {
  glm::vec3 position{0.0f};
  glm::vec2 texCoord{0.0f};
  glm::vec4 color{0.0f};
};
static_assert(sizeof(ParticleVertex) == 36);
