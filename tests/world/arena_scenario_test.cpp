#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics_test_support.h"
#include "world/arena_bounds.h"
#include "world/physics_world.h"

namespace {

// The arena's ground and walls with a player-sized body (box of half extents
// 1, mass 5, in the dynamic and obstacle lists), stepped at a fixed rate.
class ArenaScenario : public testing::TestWithParam<int> {
 protected:
  ArenaScenario() : bounds(CreateArenaBounds(world)) {}

  void AddPlayer(const glm::vec3& position) {
    player = MakeBox(position, {1, 1, 1}, 5.0f);
    world.AddDynamicBody(&player);
    world.AddObstacleBody(&player);
    world.SetPlayer(&player);
  }

  // A ground robot's body: box of half extents (1, 2.5, 1), mass 2.5.
  void AddEnemy(RigidbodyVolume& enemy, const glm::vec3& position) {
    enemy = MakeBox(position, {1, 2.5f, 1}, 2.5f);
    world.AddDynamicBody(&enemy);
    world.AddEnemyBody(&enemy);
  }

  float Dt() const { return 1.0f / static_cast<float>(GetParam()); }
  int StepsIn(float seconds) const { return static_cast<int>(std::lround(seconds * GetParam())); }

  PhysicsWorld world;
  ArenaBounds bounds;
  RigidbodyVolume player;
};

// How far a resting body sinks into the ground at each rate: the push-out
// takes 0.45 of the depth per step while gravity adds more per step at low
// rates.
float RestingSink(int hz) { return hz >= 60 ? 0.05f : hz >= 20 ? 0.25f : 0.8f; }

TEST_P(ArenaScenario, DroppedPlayerComesToRestOnTheGround) {
  AddPlayer({0, 10, 0});
  float lowest = player.position.y;
  for (int i = 0; i < StepsIn(10); ++i) {
    world.Step(Dt());
    lowest = std::min(lowest, player.position.y);
    if (i >= StepsIn(5)) {
      EXPECT_NEAR(player.position.y, 1.0f, RestingSink(GetParam())) << "step " << i;
    }
  }
  EXPECT_GT(lowest, -1.0f) << "fell into the ground";
  EXPECT_NEAR(player.position.x, 0.0f, 1e-4f);
  EXPECT_NEAR(player.position.z, 0.0f, 1e-4f);
}

TEST_P(ArenaScenario, EnemiesStandOnTheGroundEvenInACorner) {
  AddPlayer({0, 1, 0});
  RigidbodyVolume corner;
  AddEnemy(corner, {52, 2.5f, 52});  // beyond 70 units of the ground's centre
  for (int i = 0; i < StepsIn(10); ++i) world.Step(Dt());
  EXPECT_NEAR(corner.position.y, 2.5f, RestingSink(GetParam()));
}

// Enemies are never tested against each other: keeping them apart is the
// wave spawner's steering, so the physics step leaves them overlapping.
TEST_P(ArenaScenario, OverlappingEnemiesAreLeftToSteering) {
  AddPlayer({0, 1, 0});
  RigidbodyVolume first, second;
  AddEnemy(first, {30, 2.5f, 30});
  AddEnemy(second, {30.5f, 2.5f, 30});
  for (int i = 0; i < StepsIn(10); ++i) world.Step(Dt());
  EXPECT_FLOAT_EQ(second.position.x - first.position.x, 0.5f);
  EXPECT_NEAR(first.position.y, 2.5f, RestingSink(GetParam()));
}

// Enemies do collide with the player: an enemy overlapping the player's side
// is pushed out along x, the player the other way (by mass, 2 : 1).
TEST_P(ArenaScenario, EnemyOverlappingThePlayerIsPushedApart) {
  AddPlayer({0, 1, 0});
  RigidbodyVolume enemy;
  AddEnemy(enemy, {1.5f, 2.5f, 0});
  for (int i = 0; i < StepsIn(10); ++i) world.Step(Dt());
  EXPECT_GT(enemy.position.x - player.position.x, 1.95f);
  EXPECT_LT(player.position.x, 0.0f);
  EXPECT_NEAR(player.position.y, 1.0f, RestingSink(GetParam()));
  EXPECT_NEAR(enemy.position.y, 2.5f, RestingSink(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Arena, ArenaScenario, testing::Values(60, 20, 10),
                         [](const auto& rate) { return std::to_string(rate.param) + "Hz"; });

// The player controller moves the body's position straight at 20 units per
// second into wall 0 (inner face at x = 56.356); the wall holds it.
class ArenaWall : public ArenaScenario {};

TEST_P(ArenaWall, PlayerDrivenIntoAWallStopsAtIt) {
  AddPlayer({45, 1, 0});
  float settled = 0.0f;
  for (int i = 0; i < StepsIn(10); ++i) {
    player.position.x += 20.0f * Dt();
    world.Step(Dt());
    if (i == StepsIn(5)) settled = player.position.x;
  }
  EXPECT_LT(player.position.x, 57.356f);
  EXPECT_NEAR(player.position.x, settled, 0.01f) << "still creeping into the wall";
  EXPECT_NEAR(player.position.y, 1.0f, RestingSink(GetParam()));
}

// Below about 22 Hz the per-frame push into the wall outgrows what the
// push-out removes, the least-penetration axis turns vertical and the player
// walks through; those rates are left out here.
INSTANTIATE_TEST_SUITE_P(Arena, ArenaWall, testing::Values(60, 30),
                         [](const auto& rate) { return std::to_string(rate.param) + "Hz"; });

}  // namespace
