#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics_test_support.h"
#include "world/arena_bounds.h"
#include "world/fixed_steps.h"
#include "world/physics_world.h"

namespace {

// The arena's ground and walls with a player-sized body (box of half extents
// 1, mass 5, in the dynamic and obstacle lists), drawn at a fixed frame rate:
// each frame runs the fixed steps it is due, as the playing state does.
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
  int FramesIn(float seconds) const { return static_cast<int>(std::lround(seconds * GetParam())); }
  // One drawn frame: its due steps, each after `beforeStep`.
  template <class BeforeStep>
  void Frame(BeforeStep beforeStep) {
    for (int step = steps.Take(Dt()); step > 0; --step) {
      beforeStep();
      world.Step(kStepSeconds);
    }
  }
  void Frame() {
    Frame([] {});
  }
  void RunFor(float seconds) {
    for (int i = 0; i < FramesIn(seconds); ++i) Frame();
  }

  PhysicsWorld world;
  ArenaBounds bounds;
  RigidbodyVolume player;
  FixedSteps steps;
};

// How far a resting body sinks into the ground: the push-out takes 0.45 of
// the depth per step while gravity adds to it. The steps are 1/60 s at any
// frame rate, so the sink is the same at every rate.
constexpr float kRestingSink = 0.05f;

TEST_P(ArenaScenario, DroppedPlayerComesToRestOnTheGround) {
  AddPlayer({0, 10, 0});
  float lowest = player.position.y;
  for (int i = 0; i < FramesIn(10); ++i) {
    Frame();
    lowest = std::min(lowest, player.position.y);
    if (i >= FramesIn(5)) {
      EXPECT_NEAR(player.position.y, 1.0f, kRestingSink) << "step " << i;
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
  RunFor(10);
  EXPECT_NEAR(corner.position.y, 2.5f, kRestingSink);
}

// Enemies are never tested against each other: keeping them apart is the
// wave spawner's steering, so the physics step leaves them overlapping.
TEST_P(ArenaScenario, OverlappingEnemiesAreLeftToSteering) {
  AddPlayer({0, 1, 0});
  RigidbodyVolume first, second;
  AddEnemy(first, {30, 2.5f, 30});
  AddEnemy(second, {30.5f, 2.5f, 30});
  RunFor(10);
  EXPECT_FLOAT_EQ(second.position.x - first.position.x, 0.5f);
  EXPECT_NEAR(first.position.y, 2.5f, kRestingSink);
}

// Enemies do collide with the player: an enemy overlapping the player's side
// is pushed out along x, the player the other way (by mass, 2 : 1).
TEST_P(ArenaScenario, EnemyOverlappingThePlayerIsPushedApart) {
  AddPlayer({0, 1, 0});
  RigidbodyVolume enemy;
  AddEnemy(enemy, {1.5f, 2.5f, 0});
  RunFor(10);
  EXPECT_GT(enemy.position.x - player.position.x, 1.95f);
  EXPECT_LT(player.position.x, 0.0f);
  EXPECT_NEAR(player.position.y, 1.0f, kRestingSink);
  EXPECT_NEAR(enemy.position.y, 2.5f, kRestingSink);
}

INSTANTIATE_TEST_SUITE_P(Arena, ArenaScenario, testing::Values(120, 60, 20, 10, 4),
                         [](const auto& rate) { return std::to_string(rate.param) + "Hz"; });

// The player controller moves the body's position straight at 20 units per
// second into wall 0 (inner face at x = 56.356) before each step; the wall
// holds it at every frame rate, down to 4 fps (15 steps a frame).
class ArenaWall : public ArenaScenario {};

TEST_P(ArenaWall, PlayerDrivenIntoAWallStopsAtIt) {
  AddPlayer({45, 1, 0});
  float settled = 0.0f;
  for (int i = 0; i < FramesIn(10); ++i) {
    Frame([&] { player.position.x += 20.0f * kStepSeconds; });
    ASSERT_LT(player.position.x, 57.356f) << "frame " << i;
    if (i == FramesIn(5)) settled = player.position.x;
  }
  EXPECT_NEAR(player.position.x, settled, 0.01f) << "still creeping into the wall";
  EXPECT_NEAR(player.position.y, 1.0f, kRestingSink);
}

INSTANTIATE_TEST_SUITE_P(Arena, ArenaWall, testing::Values(120, 60, 30, 20, 15, 10, 5, 4),
                         [](const auto& rate) { return std::to_string(rate.param) + "Hz"; });

}  // namespace
