/*
 * Aims a projectile's physics body at launch, then after each update puts its hit sphere back on
 * that body and reports the segment flown for hit tests.
 */
#include "player/bullet.h"

namespace {
constexpr float kHitSphereRadius = 0.4f;
}  // namespace

bool Bullet::Launch(gpu::Device* device, const std::string& meshPath, const glm::vec3& direction,
                    const glm::vec3& start, const std::string& ownerTag, float speed) {
  LoadModel(meshPath, device);
  if (!model || !body) return false;
  body->direction = direction;
  body->position = start;
  stepStart = start;
  // The direction is not normalised here, so speed is in units per second only for a direction of
  // length 1.
  velocity = direction * speed;
  body->lifetime = lifetime;
  body->velocity = velocity;
  AddHitSphere(start, kHitSphereRadius);
  tag = ownerTag;
  return true;
}

void Bullet::Update(float dt) {
  GameObject::Update(dt);
  if (!body) return;
  if (body->lifetime <= 0.0f) finished = true;
  if (!hitSpheres.empty()) hitSpheres[0].center = body->position;
}

ShotPath Bullet::Path() const {
  const float radius = hitSpheres.empty() ? 0.0f : hitSpheres[0].radius;
  return {stepStart, body ? body->position : stepStart, radius};
}
