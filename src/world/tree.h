// A tree: a bare GameObject with the tree mesh, an immovable box body
// (tag "Obstacle") standing on the floor, and five hit spheres up its trunk
// and crown. World units. The caller owns the returned object and adds its
// body to the obstacle list.
#pragma once

#include <glm/glm.hpp>

#include "platform/gpu.h"
#include "world/game_object.h"

// A tree at `position` (y = 0). The mesh is loaded with `device`; without a
// device, or if the mesh is missing, the tree still stands and blocks but
// draws nothing.
GameObject* CreateTree(const glm::vec3& position, gpu::Device* device);

// Puts the box back on its trunk: box center = body position + (0, 4.5, 0).
// The physics step recentres a body's volumes on its position whenever it
// pushes a pair apart, so this runs again every frame.
void StandTreeBox(GameObject& tree);
