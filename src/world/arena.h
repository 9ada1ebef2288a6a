// The arena: eight trees in one of three fixed layouts, the ground and the
// four walls. The ArenaWorld plants the trees right after the player
// exists, then creates the hazards, then RaiseBounds; UpdateTrees runs every
// frame at the end of the hazard pass; the world tear-down calls RemoveTrees
// where the trees go (before the explosive barrels) and RemoveBounds just
// before it destroys the PhysicsWorld.
//
// Ownership: the Arena owns the trees (owning raw pointers, see
// world/world_lists.h) and the ground and wall bodies; it never owns the
// PhysicsWorld. The Remove operations take every body out of the PhysicsWorld
// before destroying it, so they need the PhysicsWorld the bodies were added to.
#pragma once

#include <vector>

#include "platform/gpu.h"
#include "world/arena_bounds.h"
#include "world/game_object.h"

class PhysicsWorld;

class Arena {
 public:
  Arena() = default;
  ~Arena();
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // Draws platform::Rand once to pick the layout (rand % 3), then creates the
  // eight trees in order and adds each body to the obstacle list.
  void PlantTrees(PhysicsWorld& physics, gpu::Device* device);
  // The ground, then walls 0 to 3, into the bounds list.
  void RaiseBounds(PhysicsWorld& physics);

  // Every frame, after the hazard pass: puts each tree's box back on its trunk.
  void UpdateTrees();

  // Takes the tree bodies out of the obstacle list, then releases and
  // destroys the trees.
  void RemoveTrees(PhysicsWorld& physics);
  // Takes the ground and the walls out of the bounds list, then destroys them.
  void RemoveBounds(PhysicsWorld& physics);

  std::vector<GameObject*> trees;
  ArenaBounds bounds;  // ground and walls; empty outside a game
};
