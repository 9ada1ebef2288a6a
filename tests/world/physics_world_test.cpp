#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "world/physics_world.h"

namespace {

constexpr float kDt = 1.0f / 60;

// Which list the fixed body sits in, and which side the moving body takes.
enum class Gate { BoundsPlayer, BoundsEnemy, ObstaclePlayer, ObstacleEnemy, EnemyPlayer };

struct GateCase {
  const char* name;
  Gate gate;
  float distance;  // from the fixed body's box surface (bounds) or position
  bool tested;
};

class PhysicsGates : public testing::TestWithParam<GateCase> {};

// A fixed unit box at the origin and a huge sphere (radius 100) at
// (1 + distance, 0, 0) overlap whatever the distance; only the gate decides
// whether the pair is tested and the sphere pushed along +x.
TEST_P(PhysicsGates, PairsBeyondTheGateAreNeverTested) {
  const GateCase& c = GetParam();
  PhysicsWorld world;
  RigidbodyVolume fixed = MakeBox({0, 0, 0}, {1, 1, 1}, 0.0f);
  const bool boundsGate = c.gate == Gate::BoundsPlayer || c.gate == Gate::BoundsEnemy;
  const float x = boundsGate ? 1 + c.distance : c.distance;
  RigidbodyVolume mover = MakeSphere({x, 0, 0}, 100.0f, 1.0f);

  const bool moverIsEnemy = c.gate == Gate::BoundsEnemy || c.gate == Gate::ObstacleEnemy;
  if (moverIsEnemy) {
    world.AddEnemyBody(&mover);
  } else {
    world.SetPlayer(&mover);
  }
  if (boundsGate) world.AddBoundsBody(&fixed);
  if (c.gate == Gate::ObstaclePlayer || c.gate == Gate::ObstacleEnemy) world.AddObstacleBody(&fixed);
  if (c.gate == Gate::EnemyPlayer) world.AddEnemyBody(&fixed);

  world.Step(kDt);
  if (c.tested) {
    EXPECT_GT(mover.position.x, x + 1.0f);
  } else {
    EXPECT_EQ(mover.position, glm::vec3(x, 0, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsGates,
                         testing::Values(GateCase{"BoundsPlayerInside", Gate::BoundsPlayer, 69.9f, true},
                                         GateCase{"BoundsPlayerBeyond", Gate::BoundsPlayer, 70.1f, false},
                                         GateCase{"BoundsEnemyInside", Gate::BoundsEnemy, 69.9f, true},
                                         GateCase{"BoundsEnemyBeyond", Gate::BoundsEnemy, 70.1f, false},
                                         GateCase{"ObstaclePlayerInside", Gate::ObstaclePlayer, 9.9f, true},
                                         GateCase{"ObstaclePlayerBeyond", Gate::ObstaclePlayer, 10.1f, false},
                                         GateCase{"ObstacleEnemyInside", Gate::ObstacleEnemy, 9.9f, true},
                                         GateCase{"ObstacleEnemyBeyond", Gate::ObstacleEnemy, 10.1f, false},
                                         GateCase{"EnemyPlayerInside", Gate::EnemyPlayer, 14.9f, true},
                                         GateCase{"EnemyPlayerBeyond", Gate::EnemyPlayer, 15.1f, false}),
                         [](const auto& testCase) { return testCase.param.name; });

// The bounds gate is measured to the bound's box: a body above the far end of
// a long bound is still 70 units or less from it and collides.
TEST(PhysicsWorld, BoundsGateMeasuresToTheBoundsBox) {
  PhysicsWorld world;
  RigidbodyVolume ground = MakeBox({0, -1, 0}, {62, 1, 62}, 0.0f);
  RigidbodyVolume enemy = MakeBox({55, 2.4f, 55}, {1, 2.5f, 1}, 2.5f);  // about 78 from the centre
  world.AddBoundsBody(&ground);
  world.AddDynamicBody(&enemy);
  world.AddEnemyBody(&enemy);
  for (int i = 0; i < 60; ++i) world.Step(kDt);
  EXPECT_GT(enemy.position.y, 2.4f);
}

// The player sits in the obstacle list, so it is tested against itself; the
// equal and opposite corrections cancel and only gravity moves it.
TEST(PhysicsWorld, PlayerAgainstItselfCancels) {
  PhysicsWorld world;
  RigidbodyVolume player = MakeBox({3, 5, 4}, {1, 1, 1}, 5.0f);
  world.AddDynamicBody(&player);
  world.AddObstacleBody(&player);
  world.SetPlayer(&player);
  world.Step(kDt);
  const float fall = -9.82f * kDt * 0.98f;
  EXPECT_NEAR(player.position.x, 3.0f, 1e-5f);
  EXPECT_NEAR(player.position.y, 5.0f + fall * kDt, 1e-5f);
  EXPECT_NEAR(player.velocity.y, fall, 1e-5f);
}

// An immovable enemy (a drone) rising into the player lifts it, unless its
// body passes through the player: then the player only falls.
TEST(PhysicsWorld, AnEnemyThatPassesThroughThePlayerLeavesItAlone) {
  for (const bool collides : {true, false}) {
    SCOPED_TRACE(collides);
    PhysicsWorld world;
    RigidbodyVolume player = MakeBox({0, 6, 0}, {1, 1, 1}, 5.0f);
    RigidbodyVolume drone = MakeBox({0, 3, 0}, {1, 2.5f, 1}, 0.0f);
    drone.collidesWithPlayer = collides;
    world.AddDynamicBody(&player);
    world.AddObstacleBody(&player);
    world.SetPlayer(&player);
    world.AddDynamicBody(&drone);
    world.AddEnemyBody(&drone);
    world.Step(kDt);
    EXPECT_EQ(player.position.y > 6.0f, collides) << player.position.y;
    EXPECT_EQ(player.position.x, 0.0f);
  }
}

// Bullets sit only in the dynamic list: they fly through walls and enemies
// (game code tests their hits) without gravity or push-out.
TEST(PhysicsWorld, BulletsCollideWithNothing) {
  PhysicsWorld world;
  RigidbodyVolume wall = MakeBox({0, 0, 0}, {5, 5, 5}, 0.0f);
  RigidbodyVolume enemy = MakeBox({0, 0, 0}, {1, 2.5f, 1}, 0.0f);
  RigidbodyVolume bullet = MakeSphere({0, 0, 0}, 1.1f, 0.0f);
  bullet.velocity = {0, 0, 60};
  world.AddBoundsBody(&wall);
  world.AddEnemyBody(&enemy);
  world.AddDynamicBody(&bullet);
  world.Step(kDt);
  EXPECT_NEAR(bullet.position.z, 60 * 0.98f * kDt, 1e-5f);
  EXPECT_EQ(bullet.position.x, 0.0f);
  EXPECT_EQ(bullet.position.y, 0.0f);
}

TEST(PhysicsWorld, RemovedBodiesAreNeitherTestedNorMoved) {
  PhysicsWorld world;
  RigidbodyVolume ground = MakeBox({0, -1, 0}, {62, 1, 62}, 0.0f);
  RigidbodyVolume player = MakeBox({0, 0.5f, 0}, {1, 1, 1}, 5.0f);
  RigidbodyVolume enemy = MakeBox({4, 2, 0}, {1, 2.5f, 1}, 2.5f);
  world.AddBoundsBody(&ground);
  world.SetPlayer(&player);
  world.AddDynamicBody(&enemy);
  world.AddDynamicBody(&enemy);  // twice: removal takes every entry
  world.AddEnemyBody(&enemy);
  world.RemoveDynamicBody(&enemy);
  world.RemoveEnemyBody(&enemy);
  world.RemoveBoundsBody(&ground);
  world.Step(kDt);
  EXPECT_EQ(enemy.position, glm::vec3(4, 2, 0));
  EXPECT_EQ(player.position, glm::vec3(0, 0.5f, 0)) << "not dynamic, and the ground has left";
}

// The camera's cast stops at the nearest ground, wall or obstacle, passes
// the ignored body, enemies and bodies it starts inside.
TEST(PhysicsWorld, SphereCastStopsAtTheNearestBoundOrObstacle) {
  PhysicsWorld world;
  RigidbodyVolume ground = MakeBox({0, -1, 0}, {62, 1, 62}, 0.0f);
  RigidbodyVolume wall = MakeBox({0, 10, 20}, {90, 10, 5}, 0.0f);
  RigidbodyVolume tree = MakeBox({0, 3, 8}, {1, 3, 1}, 0.0f);
  RigidbodyVolume barrel = MakeSphere({0, 3, 4}, 1.0f, 0.0f);
  RigidbodyVolume player = MakeBox({0, 3, 0}, {1, 1, 1}, 5.0f);
  RigidbodyVolume enemy = MakeBox({0, 3, 2}, {1, 1, 1}, 2.5f);
  world.AddBoundsBody(&ground);
  world.AddBoundsBody(&wall);
  world.AddObstacleBody(&player);
  world.AddEnemyBody(&enemy);
  const glm::vec3 origin(0, 3, 0), alongZ(0, 0, 1);
  EXPECT_FLOAT_EQ(world.SphereCast(origin, alongZ, 100.0f, 0.5f, &player), 14.5f) << "the wall";
  EXPECT_FLOAT_EQ(world.SphereCast(origin, alongZ, 10.0f, 0.5f, &player), 10.0f) << "nothing within reach";
  EXPECT_FLOAT_EQ(world.SphereCast(origin, {0, -1, 0}, 100.0f, 0.5f, &player), 2.5f) << "the ground";
  world.AddObstacleBody(&tree);
  EXPECT_FLOAT_EQ(world.SphereCast(origin, alongZ, 100.0f, 0.5f, &player), 6.5f) << "the tree";
  world.AddObstacleBody(&barrel);
  EXPECT_FLOAT_EQ(world.SphereCast(origin, alongZ, 100.0f, 0.5f, &player), 2.5f) << "the barrel";
  EXPECT_FLOAT_EQ(world.SphereCast(origin, alongZ, 100.0f, 0.5f, nullptr), 2.5f) << "from inside the player";
}

}  // namespace
