/*
 * Moves a body by its forces and velocity and keeps its two collision volumes on its position.
 * ApplyForces must run before Update for gravity to count in that step, and code that sets the
 * position directly must call SyncVolumes itself.
 */
#include "world/rigidbody.h"

#include "platform/xmath.h"

namespace {

constexpr float kGravity = 9.82f;
// Applied once per Update, so the decay depends on the frame rate.
constexpr float kDamping = 0.98f;

}  // namespace

void RigidbodyVolume::SyncVolumes() {
  box.center = position;
  sphere.center = position;
}

// Replaces the force rather than adding to it, so nothing builds up between steps. Update divides
// the mass out again, so all movable bodies gain the same speed from gravity.
void RigidbodyVolume::ApplyForces() { forces = glm::vec3(0.0f, -kGravity * mass, 0.0f); }

glm::mat4 RigidbodyVolume::RotationalResponse() const {
  glm::vec3 inertia(0.0f);
  if (mass != 0.0f && kind == BodyKind::Sphere) {
    inertia = glm::vec3(0.4f * mass * sphere.radius * sphere.radius);
  } else if (mass != 0.0f && kind == BodyKind::Box) {
    const glm::vec3 size = box.halfExtents * 2.0f;
    const glm::vec3 squared = size * size;
    inertia = glm::vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * mass / 12.0f;
  }
  return glm::mat4(glm::vec4(inertia.x, 0, 0, 0), glm::vec4(0, inertia.y, 0, 0), glm::vec4(0, 0, inertia.z, 0),
                   glm::vec4(0, 0, 0, 1));
}

void RigidbodyVolume::Update(float dt) {
  // Velocity changes before position, so this step's force already moves the body: mass 1 at rest
  // with dt 0.1 reaches -0.982, is damped to about -0.962 and drops about 0.096.
  velocity += forces * InverseMass() * dt;
  velocity *= kDamping;
  if (kind == BodyKind::Box) {
    angularVelocity += xm::TransformNormal(torques, RotationalResponse()) * dt;
    angularVelocity *= kDamping;
  }
  position += velocity * dt;
  SyncVolumes();
  lifetime -= dt;
}

void RigidbodyVolume::AddAngularImpulseAt(const glm::vec3& point, const glm::vec3& impulse) {
  angularVelocity += xm::TransformNormal(glm::cross(point - position, impulse), RotationalResponse());
}
