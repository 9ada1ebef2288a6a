#include "world/arena.h"

#include <cstdlib>

#include "world/physics_world.h"
#include "world/tree.h"
#include "world/tree_layouts.h"
#include "world/world_lists.h"
#include "platform/random.h"

// After a tear-down nothing is left here; this frees the trees of a Game that
// ends mid-game, when no physics step runs any more.
Arena::~Arena() { ReleaseObjects(trees); }

void Arena::PlantTrees(PhysicsWorld& physics, gpu::Device* device) {
  const TreeLayout& layout = treeLayouts[static_cast<std::size_t>(platform::Rand()) % kTreeLayoutCount];
  for (const TreeSpot& spot : layout) {
    trees.push_back(CreateTree({spot.x, 0.0f, spot.z}, device));
    physics.AddObstacleBody(trees.back()->body.get());
  }
}

void Arena::RaiseBounds(PhysicsWorld& physics) { bounds = CreateArenaBounds(physics); }

void Arena::UpdateTrees() {
  for (GameObject* tree : trees) StandTreeBox(*tree);
}

void Arena::RemoveTrees(PhysicsWorld& physics) {
  for (const GameObject* tree : trees) physics.RemoveObstacleBody(tree->body.get());
  ReleaseObjects(trees);
}

void Arena::RemoveBounds(PhysicsWorld& physics) {
  RemoveArenaBounds(physics, bounds);
  bounds = ArenaBounds{};
}
