// Whether a flying shot reaches something in its last step: its sphere is
// swept along the whole segment it moved in that step, so a shot never
// steps over a target, whatever its speed. World units.
#pragma once

#include "world/game_object.h"

// The way a shot's sphere went in one step: from where the step began to
// where it ended (the same point for a shot launched in this step).
struct ShotPath {
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  float radius = 0.0f;
};

// True when the path touches the target; `distance` is how far along it the
// first contact lies (0 when the shot touched it where the step began).
bool PathReachesSphere(const ShotPath& path, const HitSphere& target, float& distance);
bool PathReachesSphere(const ShotPath& path, const HitSphere& target);
// The same against an aligned box (grown by the radius on every face, so a
// little early beside its edges).
bool PathReachesBox(const ShotPath& path, const AlignedBox& box);

// True when the path reaches any of the tree's spheres but the last: the
// wide crown does not stop shots.
bool TreeStopsShot(const GameObject& tree, const ShotPath& path);
