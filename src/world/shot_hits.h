// Whether a flying shot (a GameObject with a body and at least one hit
// sphere, its first sphere kept at its body position) reaches scenery this
// frame: a distance gate, then a sweep of the shot's first sphere along its
// velocity over one second of travel. World units and units per second.
#pragma once

#include "world/game_object.h"

// True when the shot's body lies within the target's radius plus the shot's
// radius of the target's center and the sweep hits it.
bool ShotReachesSphere(const GameObject& shot, const HitSphere& target);

// True when the shot reaches any of the tree's spheres but the last: the
// wide crown does not stop shots.
bool TreeStopsShot(const GameObject& tree, const GameObject& shot);
