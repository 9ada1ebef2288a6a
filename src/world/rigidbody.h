// Rigid bodies: a point mass with a linear and an angular velocity and two
// collision volumes, of which `kind` selects the one that collides.
//
// Units are world units, seconds and mass units; +y is up. Mass 0 makes a
// body immovable (inverse mass 0): no gravity, no impulse, no push-out, but
// its velocity still decays and still moves it (bullets fly that way).
// Orientation is never integrated: a box keeps the orientation it was given.
//
// Ownership: a body belongs to its GameObject (the ground and the walls to the
// Game). PhysicsWorld lists only point at bodies, so a body must be removed
// from every list it was added to before it is deleted.
#pragma once

#include <glm/glm.hpp>

#include "world/collision_volumes.h"

struct CollisionResult;

// Polymorphic base of every body; the base operations do nothing.
class Rigidbody {
 public:
  virtual ~Rigidbody() = default;
  virtual void Update(float /*dt*/) {}
  virtual void ApplyForces() {}
};

class RigidbodyVolume : public Rigidbody {
 public:
  // The body a GameObject starts with: kind None, no tag.
  RigidbodyVolume() = default;
  explicit RigidbodyVolume(BodyKind bodyKind) : kind(bodyKind) {}

  // Integrates forces and velocity over dt seconds, counts the lifetime down
  // and moves both volumes to the new position.
  void Update(float dt) override;
  // Sets the force to gravity for the next integration.
  void ApplyForces() override;
  virtual void AddAngularImpulseAt(const glm::vec3& point, const glm::vec3& impulse);

  // Resolves contact `contactIndex` of `result` (A = this, B = other) with a
  // normal and a friction impulse.
  void ApplyImpulse(RigidbodyVolume& other, const CollisionResult& result, int contactIndex);
  // diag(ix, iy, iz, 1): the angular response of the body's volume, zero (but
  // the last entry) for mass 0 or kind None.
  glm::mat4 RotationalResponse() const;
  // Places both volumes at the body position.
  void SyncVolumes();
  // A velocity change, as knock-back gives.
  void AddVelocity(const glm::vec3& change) { velocity += change; }

  float InverseMass() const { return mass == 0.0f ? 0.0f : 1.0f / mass; }
  bool HasVolume() const { return kind == BodyKind::Sphere || kind == BodyKind::Box; }

  BodyKind kind = BodyKind::None;
  // Label set by the arena ("Obstacle", "Barrel", "Bound"); physics ignores it.
  const char* tag = nullptr;
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec3 forces{0.0f};
  float mass = 1.0f;
  float restitution = 0.7f;
  float friction = 1e-8f;
  OrientedBox box;
  Sphere sphere;
  // Facing used only when drawing; physics ignores it.
  glm::mat3 renderRotation{1.0f};
  glm::vec3 angularVelocity{0.0f};
  glm::vec3 torques{0.0f};
  // False for a body that passes through the player (a drone, which no
  // push can move and which would carry the player off).
  bool collidesWithPlayer = true;
  // Game data (a bullet's flight, the player's aim); physics ignores it.
  glm::vec3 direction{0.0f};
  // Seconds, counted down by every Update.
  float lifetime = 0.0f;
};
