// Geometric queries game code uses for hits (bullets, pickups, mud, walls).
// Pure functions on world-unit volumes; nothing is kept.
#pragma once

#include <glm/glm.hpp>

#include "world/collision_volumes.h"

// The point of the box nearest to `point` (the point itself when inside).
glm::vec3 ClosestPointOnBox(const OrientedBox& box, const glm::vec3& point);

// True when the sphere reaches strictly into the box (touching is no overlap).
bool SphereOverlapsBox(const Sphere& sphere, const OrientedBox& box);

// True when the sphere reaches strictly into the aligned box.
bool SphereOverlapsAlignedBox(const Sphere& sphere, const AlignedBox& box);

// True when the sphere reaches into or just touches the aligned box.
bool SphereTouchesAlignedBox(const Sphere& sphere, const AlignedBox& box);

// Sweeps `moving` along `velocity` (units per second) towards `target`. Writes
// the travel distance at first contact (0 when they already overlap) to
// `hitDistance` and returns true when that contact lies within one second of
// travel. A sphere at rest hits only a target it already overlaps.
bool SphereSweepHits(const Sphere& moving, const glm::vec3& velocity, const Sphere& target, float& hitDistance);
