// Contact response: one normal impulse with restitution, then one friction
// impulse bounded by the normal one, at a single contact point.
#include <algorithm>
#include <cmath>

#include "platform/xmath.h"
#include "world/collision_result.h"
#include "world/rigidbody.h"
#include "world/tolerance.h"

namespace {

// The angular share of a body's resistance to an impulse along `axis`
// applied at arm `r`: axis · ((r × axis) K × r).
float AngularTerm(const glm::vec3& r, const glm::vec3& axis, const glm::mat4& response) {
  return glm::dot(axis, glm::cross(xm::TransformNormal(glm::cross(r, axis), response), r));
}

// Splits an impulse evenly so that applying one at each contact does not multiply the push: 6 over
// four contacts gives 1.5.
float SharedOverContacts(float impulse, const CollisionResult& result) {
  if (result.contacts.empty() || impulse == 0.0f) return impulse;
  return impulse / static_cast<float>(result.contacts.size());
}

}  // namespace

// The normal must be non-zero and point from this body to `other`, since a positive impulse pushes
// `other` along it and this body back.
void RigidbodyVolume::ApplyImpulse(RigidbodyVolume& other, const CollisionResult& result, int contactIndex) {
  RigidbodyVolume& a = *this;
  RigidbodyVolume& b = other;
  const float invA = a.InverseMass();
  const float invB = b.InverseMass();
  if (invA + invB == 0.0f) return;

  const glm::vec3 contact = result.contacts[static_cast<size_t>(contactIndex)];
  const glm::vec3 rA = contact - a.position;
  const glm::vec3 rB = contact - b.position;
  const glm::mat4 kA = a.RotationalResponse();
  const glm::mat4 kB = b.RotationalResponse();

  const glm::vec3 relative =
      (b.velocity + glm::cross(b.angularVelocity, rB)) - (a.velocity + glm::cross(a.angularVelocity, rA));
  const glm::vec3 n = glm::normalize(result.normal);
  const float approach = glm::dot(relative, n);
  // A positive value means the two points already move apart; j would turn negative and pull the
  // bodies together.
  if (approach > 0.0f) return;

  const auto push = [&](const glm::vec3& impulse) {
    a.velocity -= impulse * invA;
    b.velocity += impulse * invB;
    a.angularVelocity -= xm::TransformNormal(glm::cross(rA, impulse), kA);
    b.angularVelocity += xm::TransformNormal(glm::cross(rB, impulse), kB);
  };

  const float e = std::min(a.restitution, b.restitution);
  const float denominator = invA + invB + AngularTerm(rA, n, kA) + AngularTerm(rB, n, kB);
  // With e = 0.5, approach = -4, inverse masses 0 and 1 and no angular share, j = 1.5 * 4 / 1 = 6,
  // which turns -4 into +2.
  float j = denominator == 0.0f ? 0.0f : -(1.0f + e) * approach / denominator;
  j = SharedOverContacts(j, result);
  push(n * j);

  // The sliding part of the velocity as it was before the normal push; `relative` is not
  // refreshed.
  glm::vec3 t = relative - n * approach;
  // Normalizing a zero vector would give NaN.
  if (physics::NearlyZero(glm::dot(t, t))) return;
  t = glm::normalize(t);
  const float denominatorT = invA + invB + AngularTerm(rA, t, kA) + AngularTerm(rB, t, kB);
  if (denominatorT == 0.0f) return;
  float jt = SharedOverContacts(-glm::dot(relative, t) / denominatorT, result);
  if (physics::NearlyZero(jt)) return;
  // With j = 6 and frictions 0.4 and 0.9 the bound is 6 * 0.6 = 3.6; j is already the share of
  // this contact.
  const float bound = j * std::sqrt(a.friction * b.friction);
  jt = std::max(-bound, std::min(jt, bound));
  push(t * jt);
}
