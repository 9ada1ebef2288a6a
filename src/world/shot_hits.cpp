#include "world/shot_hits.h"

#include "world/geometry.h"

bool ShotReachesSphere(const GameObject& shot, const HitSphere& target) {
  const HitSphere moving = shot.GetHitSphere(0);
  if (glm::distance(shot.body->position, target.center) > target.radius + moving.radius) return false;
  float hitDistance = 0.0f;  // the caller's frame time is not touched by the sweep
  return SphereSweepHits(moving, shot.body->velocity, target, hitDistance);
}

bool TreeStopsShot(const GameObject& tree, const GameObject& shot) {
  for (std::size_t i = 0; i + 1 < tree.hitSpheres.size(); ++i)
    if (ShotReachesSphere(shot, tree.hitSpheres[i])) return true;
  return false;
}
