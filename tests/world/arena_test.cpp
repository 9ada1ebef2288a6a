// The arena set-up: the tree layout picked by the generator, the trees'
// bodies and spheres, the bounds, trees that stay put when pushed, and the
// tear-down that takes every body out of the PhysicsWorld before deleting it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "common/probe_body.h"
#include "physics_test_support.h"
#include "world/arena.h"
#include "world/physics_world.h"
#include "platform/random.h"

namespace {

// The first and the last tree of each layout.
struct LayoutEnds {
  // Both points are in the form Ground() returns: x is the world x and y is the world z, with the
  // height left out.
  glm::vec2 first;
  glm::vec2 last;
};
// The row index is the layout number, the first draw modulo three, so the rows must stay in the
// generator's order.
constexpr LayoutEnds kLayoutEnds[3] = {
    {{26.88f, 2.624f}, {19.368f, -39.015f}},
    {{-12.717f, 43.707f}, {-36.665f, -11.655f}},
    {{-21.99f, -28.641f}, {-0.694f, -41.091f}},
};

glm::vec2 Ground(const GameObject& tree) { return {tree.body->position.x, tree.body->position.z}; }

// For each seed the test takes two draws itself, seeds again and plants the trees. The next draw
// must then equal the second one: had planting used no draw or two, the sequence would be out of
// step here.
TEST(ArenaTest, LayoutIsTheFirstDrawModuloThreeAndUsesOneDraw) {
  // Records which rows the seeds reached, so that a wrong entry in a layout no seed picks cannot
  // go unnoticed.
  bool seen[3] = {};
  for (unsigned seed = 1; seed < 40; ++seed) {
    std::srand(seed);
    const int layout = platform::Rand() % 3;
    const int secondDraw = platform::Rand();
    seen[layout] = true;

    // Seeding again rewinds the generator, so planting sees the same first draw as the line that
    // computed the layout.
    std::srand(seed);
    PhysicsWorld physics;
    Arena arena;
    arena.PlantTrees(physics, nullptr);
    EXPECT_EQ(platform::Rand(), secondDraw) << "seed " << seed;
    ASSERT_EQ(arena.trees.size(), 8u);
    EXPECT_EQ(Ground(*arena.trees.front()), kLayoutEnds[layout].first) << "seed " << seed;
    EXPECT_EQ(Ground(*arena.trees.back()), kLayoutEnds[layout].last) << "seed " << seed;
    arena.RemoveTrees(physics);
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(ArenaTest, TreesAreImmovableObstacleBoxesWithFiveSpheres) {
  PhysicsWorld physics;
  Arena arena;
  arena.PlantTrees(physics, nullptr);
  const float heights[] = {1, 4, 7, 10, 13};
  const float radii[] = {3, 1, 2, 3, 9};
  for (const GameObject* tree : arena.trees) {
    const RigidbodyVolume& body = *tree->body;
    EXPECT_TRUE(physics.Holds(&body)) << "in the obstacle list";
    EXPECT_EQ(body.kind, BodyKind::Box);
    EXPECT_EQ(body.mass, 0.0f);
    ASSERT_NE(body.tag, nullptr);
    EXPECT_STREQ(body.tag, "Obstacle");
    EXPECT_EQ(body.position.y, 0.0f);
    // With a half height of 4.5 the raised box spans y 0 to 9 and stands on the ground; centred on
    // the body it would be half buried.
    EXPECT_EQ(body.box.center, body.position + glm::vec3(0, 4.5f, 0));
    EXPECT_EQ(body.box.halfExtents, glm::vec3(2.5f, 4.5f, 2.5f));
    EXPECT_EQ(body.box.orientation, glm::mat3(1.0f));
    // Stops the test here on a wrong count, since the loop below indexes five spheres.
    ASSERT_EQ(tree->hitSpheres.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(tree->hitSpheres[i].center, body.position + glm::vec3(0, heights[i], 0)) << "sphere " << i;
      EXPECT_EQ(tree->hitSpheres[i].radius, radii[i]) << "sphere " << i;
    }
    EXPECT_FALSE(tree->model->Vertices().empty()) << "the tree mesh is read even without a device";
  }
  arena.RemoveTrees(physics);
}

TEST(ArenaTest, BoundsGoIntoTheBoundsList) {
  PhysicsWorld physics;
  Arena arena;
  arena.RaiseBounds(physics);
  ASSERT_NE(arena.bounds.ground, nullptr);
  EXPECT_TRUE(physics.Holds(arena.bounds.ground.get()));
  for (const auto& wall : arena.bounds.walls) {
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(physics.Holds(wall.get()));
    EXPECT_STREQ(wall->tag, "Bound");
  }
  arena.RemoveBounds(physics);
  EXPECT_EQ(arena.bounds.ground, nullptr);
}

// A player pushing into a tree moves off it; the tree does not move, and the
// tree step puts its box back on the trunk after the push re-centred it.
TEST(ArenaTest, PushedTreeStaysAndTheTreeStepRestandsItsBox) {
  PhysicsWorld physics;
  Arena arena;
  arena.PlantTrees(physics, nullptr);
  arena.RaiseBounds(physics);
  GameObject& tree = *arena.trees[0];
  const glm::vec3 treePosition = tree.body->position;
  // The overlap is there from the start: the player's near face is at 3 - 1 = 2 units from the
  // trunk's centre, inside the box's half width of 2.5.
  RigidbodyVolume player = MakeBox(treePosition + glm::vec3(-3.0f, 1.0f, 0.0f), {1, 1, 1}, 5.0f);
  physics.AddDynamicBody(&player);
  physics.AddObstacleBody(&player);
  physics.SetPlayer(&player);

  for (int frame = 0; frame < 120; ++frame) {
    // Set again before every step, so the push goes on even after a contact has taken speed away.
    player.velocity.x = 20.0f;  // walking into the trunk
    physics.Step(1.0f / 60.0f);
    // Must follow the step: the push moves the box centre down to the body's position, and this
    // call lifts it by 4.5 again.
    arena.UpdateTrees();
    ASSERT_EQ(tree.body->position, treePosition) << "frame " << frame;
    ASSERT_EQ(tree.body->box.center, treePosition + glm::vec3(0, 4.5f, 0)) << "frame " << frame;
  }
  EXPECT_LT(player.position.x, treePosition.x - 2.5f) << "the trunk stopped the player";

  // One more step without UpdateTrees shows that the box checks in the loop passed because of that
  // call, not because the step left the box alone.
  physics.Step(1.0f / 60.0f);
  EXPECT_EQ(tree.body->box.center, treePosition) << "without the tree step the push leaves the box sunk";

  // The player is a local declared after the world and so destroyed before it; its address has to
  // leave the lists first.
  physics.SetPlayer(nullptr);
  physics.RemoveDynamicBody(&player);
  physics.RemoveObstacleBody(&player);
  arena.RemoveTrees(physics);
  arena.RemoveBounds(physics);
}

TEST(ArenaTest, TearDownTakesEveryBodyOutBeforeDeletingIt) {
  PhysicsWorld physics;
  // Declared outside the inner block so that the counts can still be read once the arena is gone.
  ProbeLog log{&physics};
  {
    Arena arena;
    arena.PlantTrees(physics, nullptr);
    arena.RaiseBounds(physics);
    for (GameObject* tree : arena.trees)
      Probe(log, physics, tree->body, &PhysicsWorld::AddObstacleBody, &PhysicsWorld::RemoveObstacleBody);
    // The ground and walls are in the bounds list, so their probes get that list's add and remove
    // calls instead of the obstacle ones.
    Probe(log, physics, arena.bounds.ground, &PhysicsWorld::AddBoundsBody, &PhysicsWorld::RemoveBoundsBody);
    for (auto& wall : arena.bounds.walls)
      Probe(log, physics, wall, &PhysicsWorld::AddBoundsBody, &PhysicsWorld::RemoveBoundsBody);

    arena.RemoveTrees(physics);
    EXPECT_TRUE(arena.trees.empty());
    // Checked while the arena still exists, so it is RemoveTrees that deletes the bodies and not
    // the arena's destructor.
    EXPECT_EQ(log.destroyed, 8);
    arena.RemoveBounds(physics);
  }
  // Read after the arena's own destruction: 8 + 1 + 4 = 13, and a second deletion there would
  // raise the count.
  EXPECT_EQ(log.destroyed, 13) << "8 trees, the ground and 4 walls, each once";
  EXPECT_EQ(log.destroyedWhileListed, 0);
}

}  // namespace
