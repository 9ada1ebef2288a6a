// The fire an exploded barrel leaves: it burns for 5 seconds where the
// barrel stood, sets the player burning who walks into its sphere, and is
// drawn with its own flame billboard.
//
// World units and seconds. Ownership: the game's fire list owns each fire
// and the fire owns its visual; a fire whose visual failed to load still
// burns, it is only not drawn.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/gpu.h"
#include "gfx/fire_visual.h"
#include "world/hit_sphere.h"

class BarrelFire {
 public:
  static constexpr float kBurnSeconds = 5.0f;
  static constexpr float kSphereRadius = 2.0f;

  // Loads the visual (a failure is only reported), places the sphere one
  // unit above `at` and starts the 5 s.
  void Initialize(gpu::Device* device, const glm::vec3& at);
  // Counts the time down; expired once it reaches 0.
  void Update(float dt);

  HitSphere hitSphere{kSphereRadius, glm::vec3(0.0f)};
  std::unique_ptr<FireVisual> visual;
  glm::vec3 position{0.0f};
  float timeLeft = kBurnSeconds;
  bool expired = false;
};
