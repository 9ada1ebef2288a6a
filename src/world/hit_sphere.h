// Hit spheres: the game's own spheres for shots, pickups, mud and culling,
// separate from a body's collision volumes (a body collides with its box or
// sphere; a hit sphere never takes part in the physics step). World units;
// the owner keeps the center where it belongs (trees and barrels never move,
// enemies and bullets move theirs to follow the body each frame).
#pragma once

#include "world/collision_volumes.h"

// Radius, then center: the same layout as a collision sphere, so the
// geometric queries of world/geometry.h take hit spheres as they are.
using HitSphere = Sphere;
