// Pair tests between the collision volumes of two bodies. Every result's
// normal points from the first argument (A) to the second (B). Pure functions.
#pragma once

#include "world/collision_result.h"
#include "world/collision_volumes.h"

class RigidbodyVolume;

// Tests the volumes the two bodies' kinds select; any pair that is not
// Sphere or Box on both sides gives the "no collision" result.
CollisionResult FindCollision(const RigidbodyVolume& a, const RigidbodyVolume& b);

// Depth is half the overlap of the two spheres; one contact.
CollisionResult CollideSpheres(const Sphere& a, const Sphere& b);
// Depth is half the overlap; one contact, midway into the overlap. A sphere
// centred exactly on the box centre has no direction to leave by and gives
// no collision.
CollisionResult CollideBoxSphere(const OrientedBox& a, const Sphere& b);
CollisionResult CollideSphereBox(const Sphere& a, const OrientedBox& b);
// Separating-axis test on the face axes; contacts are the edge crossings of
// each box with the other's faces, flattened onto the mid plane of the overlap.
// Two boxes on the world's axes (the ground, the walls and every box the game
// makes) take a shorter way to the same result, bit for bit.
CollisionResult CollideBoxes(const OrientedBox& a, const OrientedBox& b);
// The test for boxes of any orientation, whatever the two boxes: what
// CollideBoxes gives two aligned boxes is checked against it.
CollisionResult CollideBoxesOnEveryAxis(const OrientedBox& a, const OrientedBox& b);
