/*
 * Runs one fire's countdown: Initialize sets its place and full time, and Update only raises a
 * flag at the end, removing nothing itself.
 */
#include "world/barrel_fire.h"

void BarrelFire::Initialize(gpu::Device* device, const glm::vec3& at) {
  visual = std::make_unique<FireVisual>();
  visual->Initialize(device);
  position = at;
  hitSphere.center = at + glm::vec3(0.0f, 1.0f, 0.0f);
  hitSphere.radius = kSphereRadius;
  timeLeft = kBurnSeconds;
}

void BarrelFire::Update(float dt) {
  timeLeft -= dt;
  if (timeLeft <= 0.0f) expired = true;
}
