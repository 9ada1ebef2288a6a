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

// Where the sphere's centre must go for the sphere to stop reaching into the
// box, moving the shortest way (out through the nearest face when the centre
// is inside); the centre itself when the sphere is clear of the box.
glm::vec3 PushSphereOutOfBox(const Sphere& sphere, const OrientedBox& box);
// The same for a sphere against a sphere (straight up when the centres meet).
glm::vec3 PushSphereOutOfSphere(const Sphere& sphere, const Sphere& obstacle);

// How far along the unit `direction` from `origin` a sphere of `radius`
// first touches the box (grown by the radius on every face, so a little
// early beside its edges): 0 when it touches at the start and heads in, a
// negative value when the sweep misses the box, heads away from it or starts
// with its centre inside it.
float SphereCastToBox(const glm::vec3& origin, const glm::vec3& direction, float radius, const OrientedBox& box);
// The same against a sphere.
float SphereCastToSphere(const glm::vec3& origin, const glm::vec3& direction, float radius, const Sphere& target);
