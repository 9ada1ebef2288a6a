// The arena world on real content without a device or audio: it draws its
// random numbers in the order the game always has, and takes every body out
// of the physics world before destroying it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "arena_world/arena_world.h"
#include "common/body_positions.h"
#include "common/probe_body.h"
#include "player/player_setup.h"

namespace {

// A seeded world holds what a seeded arena and hazards made by hand in the
// same order hold: the player, then the trees' layout, then the barrels and
// mud pits around the player.
TEST(ArenaWorldTest, ASeededWorldPlantsThenScattersInTheGamesOrder) {
  for (const unsigned seed : {1u, 7u, 11u}) {
    SCOPED_TRACE(seed);
    std::srand(seed);
    const ArenaWorld world(nullptr, nullptr, VolumeSettings{});

    std::srand(seed);
    PhysicsWorld physics;
    const std::unique_ptr<Player> player = SetUpPlayer(physics, nullptr, nullptr);
    Arena arena;
    arena.PlantTrees(physics, nullptr);
    std::vector<ExplosiveBarrel*> explosive;
    std::vector<FreezeBarrel*> freeze;
    std::vector<GameObject*> mud;
    ScatterHazards({explosive, freeze, mud}, physics, player->body->position, nullptr);

    EXPECT_EQ(Positions(world.arena->trees), Positions(arena.trees));
    EXPECT_EQ(Positions(world.explosiveBarrels), Positions(explosive));
    EXPECT_EQ(Positions(world.freezeBarrels), Positions(freeze));
    EXPECT_EQ(Positions(world.mudPits), Positions(mud));
    RemoveHazards({explosive, freeze, mud}, physics);
    arena.RemoveTrees(physics);
    ReleasePlayer(physics, *player);
  }
}

TEST(ArenaWorldTest, TearDownTakesEveryBodyOutBeforeDeletingIt) {
  ProbeLog log;
  int probed = 0;
  {
    ArenaWorld world(nullptr, nullptr, VolumeSettings{});
    PhysicsWorld& physics = *world.physics;
    log.physics = &physics;
    auto* shot = new Bullet();
    world.projectiles.push_back(shot);
    physics.AddDynamicBody(shot->body.get());
    Probe(log, physics, shot->body, &PhysicsWorld::AddDynamicBody, &PhysicsWorld::RemoveDynamicBody);
    std::vector<GameObject*> obstacles = world.arena->trees;
    obstacles.insert(obstacles.end(), world.explosiveBarrels.begin(), world.explosiveBarrels.end());
    obstacles.insert(obstacles.end(), world.freezeBarrels.begin(), world.freezeBarrels.end());
    for (GameObject* obstacle : obstacles)
      Probe(log, physics, obstacle->body, &PhysicsWorld::AddObstacleBody, &PhysicsWorld::RemoveObstacleBody);
    Probe(log, physics, world.arena->bounds.ground, &PhysicsWorld::AddBoundsBody, &PhysicsWorld::RemoveBoundsBody);
    for (auto& wall : world.arena->bounds.walls)
      Probe(log, physics, wall, &PhysicsWorld::AddBoundsBody, &PhysicsWorld::RemoveBoundsBody);
    probed = 1 + static_cast<int>(obstacles.size()) + 1 + static_cast<int>(world.arena->bounds.walls.size());
  }
  EXPECT_EQ(log.destroyed, probed) << "each probed body destroyed once";
  EXPECT_EQ(log.destroyedWhileListed, 0);
}

}  // namespace
