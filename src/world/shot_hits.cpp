/*
 * Answers shot hits with the geometry helpers: a sphere is swept over the step, a box is tested at
 * both ends and then by a cast between them.
 */
#include "world/shot_hits.h"

#include "world/geometry.h"

bool PathReachesSphere(const ShotPath& path, const HitSphere& target, float& distance) {
  // A sweep "over one second" of a velocity that is the whole step's travel
  // covers exactly the step's segment.
  return SphereSweepHits({path.radius, path.from}, path.to - path.from, target, distance);
}

bool PathReachesSphere(const ShotPath& path, const HitSphere& target) {
  float distance = 0.0f;
  return PathReachesSphere(path, target, distance);
}

bool PathReachesBox(const ShotPath& path, const AlignedBox& box) {
  if (SphereTouchesAlignedBox({path.radius, path.from}, box) || SphereTouchesAlignedBox({path.radius, path.to}, box))
    return true;
  const float length = glm::distance(path.from, path.to);
  // A shot that did not move was settled by the end tests, and dividing by a zero length would
  // give NaN.
  if (length == 0.0f) return false;
  const float contact =
      SphereCastToBox(path.from, (path.to - path.from) / length, path.radius, {box.center, box.halfExtents});
  return contact >= 0.0f && contact <= length;
}

bool TreeStopsShot(const GameObject& tree, const ShotPath& path) {
  // Written as `i + 1 < size` because `size - 1` would wrap around on an empty list.
  for (std::size_t i = 0; i + 1 < tree.hitSpheres.size(); ++i)
    if (PathReachesSphere(path, tree.hitSpheres[i])) return true;
  return false;
}
