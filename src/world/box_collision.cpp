// Box–box collision: a separating-axis test that keeps the axis of least
// penetration, then contacts from edge clipping moved onto the mid plane.
#include <algorithm>
#include <limits>

#include "world/box_features.h"
#include "world/collision.h"

namespace {

using physics::Interval;

// A's three axes, B's three axes, then A's axes crossed with A's own (these
// only repeat the face axes, or vanish, for boxes of one orientation).
std::array<glm::vec3, 15> CandidateAxes(const OrientedBox& a, const OrientedBox& b) {
  std::array<glm::vec3, 15> axes;
  for (int i = 0; i < 3; ++i) {
    axes[i] = a.orientation[i];
    axes[3 + i] = b.orientation[i];
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) axes[6 + 3 * i + j] = glm::cross(a.orientation[i], a.orientation[j]);
  return axes;
}

// Components below 1e-6 (negative ones included) are dropped before an axis
// is used; an axis left shorter than sqrt(0.001) is skipped.
bool UsableAxis(glm::vec3& axis) {
  for (int k = 0; k < 3; ++k)
    if (axis[k] < 0.000001f) axis[k] = 0.0f;
  if (glm::dot(axis, axis) < 0.001f) return false;
  axis = glm::normalize(axis);
  return true;
}

bool BoundingSpheresApart(const OrientedBox& a, const OrientedBox& b) {
  const float reach = glm::length(a.halfExtents) + glm::length(b.halfExtents);
  const glm::vec3 gap = a.center - b.center;
  return !(reach * reach > glm::dot(gap, gap));
}

using Projection = Interval (*)(const OrientedBox&, const glm::vec3&);

// Moves every contact onto the plane halfway through the overlap, dropping a
// later contact that lands on the same spot.
void FlattenOntoMidPlane(const OrientedBox& a, CollisionResult& result, Projection project) {
  const Interval extent = project(a, result.normal);
  const float distance = (extent.max - extent.min) * 0.5f - result.depth * 0.5f;
  const glm::vec3 planePoint = a.center + result.normal * distance;
  std::vector<glm::vec3>& contacts = result.contacts;
  for (size_t i = contacts.size(); i-- > 0;) {
    glm::vec3& contact = contacts[i];
    contact += result.normal * glm::dot(result.normal, planePoint - contact);
    for (size_t j = contacts.size(); j-- > i + 1;) {
      const glm::vec3 gap = contacts[j] - contact;
      if (glm::dot(gap, gap) < 0.0001f) {
        contacts.erase(contacts.begin() + static_cast<std::ptrdiff_t>(j));
        break;
      }
    }
  }
}

// With both boxes on the world's axes (`aligned`) every candidate after A's
// three repeats one of them or vanishes, so it cannot change the least
// penetration, the extents along those axes are two face coordinates, and
// only the edges along a face's axis can cross that face: the same result
// for a fraction of the work.
CollisionResult Collide(const OrientedBox& a, const OrientedBox& b, bool aligned) {
  CollisionResult result;
  if (BoundingSpheresApart(a, b)) return result;

  bool found = false;
  glm::vec3 hitAxis(0.0f);
  float depth = std::numeric_limits<float>::max();
  const std::array<glm::vec3, 15> candidates = CandidateAxes(a, b);
  const std::size_t tried = aligned ? 3 : candidates.size();
  const Projection project = aligned ? physics::ProjectAligned : physics::Project;
  for (std::size_t i = 0; i < tried; ++i) {
    glm::vec3 axis = candidates[i];
    if (!UsableAxis(axis)) continue;
    const Interval ia = project(a, axis);
    const Interval ib = project(b, axis);
    if (ib.min > ia.max || ia.min > ib.max) return result;
    const float penetration =
        (ia.max - ia.min) + (ib.max - ib.min) - (std::max(ia.max, ib.max) - std::min(ia.min, ib.min));
    if (penetration <= 0.0f) return result;
    if (penetration < depth) {
      depth = penetration;
      hitAxis = ib.min < ia.min ? -axis : axis;
      found = true;
    }
  }
  if (!found) return result;

  result.colliding = true;
  result.normal = glm::normalize(hitAxis);
  result.depth = depth;
  const auto clip = aligned ? physics::ClipAlignedEdges : physics::ClipEdges;
  clip(physics::Edges(b), a, result.contacts);
  clip(physics::Edges(a), b, result.contacts);
  FlattenOntoMidPlane(a, result, project);
  return result;
}

}  // namespace

CollisionResult CollideBoxes(const OrientedBox& a, const OrientedBox& b) {
  return Collide(a, b, physics::IsWorldAligned(a) && physics::IsWorldAligned(b));
}

CollisionResult CollideBoxesOnEveryAxis(const OrientedBox& a, const OrientedBox& b) { return Collide(a, b, false); }
