// The hazard scatter of a new game and of each new round, replayed from a
// seed: counts, the order of the random draws, bodies and spheres, and the
// clean-up of the set it replaces.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "common/body_positions.h"
#include "platform/random.h"
#include "world/barrels.h"
#include "world/scatter.h"

namespace {

class HazardScatter : public ::testing::Test {
 protected:
  void TearDown() override { RemoveHazards(Lists(), physics); }
  HazardLists Lists() { return {explosive, freeze, mudPits}; }

  PhysicsWorld physics;
  std::vector<ExplosiveBarrel*> explosive;
  std::vector<FreezeBarrel*> freeze;
  std::vector<GameObject*> mudPits;
  const glm::vec3 player{0.0f, 1.0f, 0.0f};
};

// The draws the scatter must make, made here from the same seed: a count,
// then a position per barrel (re-rolled near the player), for each barrel
// kind; then the mud pits the same way.
struct ExpectedSet {
  std::vector<glm::vec3> explosive, freeze, mud;
};
ExpectedSet Replay(const glm::vec3& player) {
  ExpectedSet set;
  for (std::vector<glm::vec3>* barrels : {&set.explosive, &set.freeze}) {
    const int count = 1 + platform::Rand() % 4;
    for (int i = 0; i < count; ++i) barrels->push_back(PlaceClearOfPlayer(ScatterPosition(), player));
  }
  const int pits = 1 + platform::Rand() % 2;
  for (int i = 0; i < pits; ++i) set.mud.push_back(PlaceClearOfPlayer(ScatterPosition(), player));
  return set;
}

// The player at the centre (a new game) or far from it (a round that ended
// elsewhere): the pits scatter like the barrels either way, none at the
// centre just because the player is away from it.
TEST_F(HazardScatter, FollowsTheDrawOrderOfTheSeedAndKeepsClearOfThePlayer) {
  const glm::vec3 standing[] = {player, {30.0f, 1.0f, 30.0f}, {-8.0f, 1.0f, 0.0f}};
  for (const glm::vec3& playerAt : standing) {
    for (unsigned seed : {1u, 7u, 2024u, 31337u}) {
      SCOPED_TRACE(testing::Message() << seed << " " << playerAt.x << "," << playerAt.z);
      std::srand(seed);
      const ExpectedSet expected = Replay(playerAt);
      std::srand(seed);
      ScatterHazards(Lists(), physics, playerAt, nullptr);
      EXPECT_EQ(Positions(explosive), expected.explosive);
      EXPECT_EQ(Positions(freeze), expected.freeze);
      EXPECT_EQ(Positions(mudPits), expected.mud);
      for (const glm::vec3& at : Positions(explosive)) EXPECT_GE(glm::distance(at, playerAt), 5.0f);
      for (const glm::vec3& at : Positions(freeze)) EXPECT_GE(glm::distance(at, playerAt), 5.0f);
      for (const glm::vec3& at : Positions(mudPits)) {
        EXPECT_GE(glm::distance(at, playerAt), 5.0f);
        EXPECT_NE(at, glm::vec3(0.0f)) << "the draws of these seeds never give the centre";
      }
      RemoveHazards(Lists(), physics);
    }
  }
}

TEST_F(HazardScatter, BarrelsBlockAsObstaclesAndMudPitsStayOutOfThePhysics) {
  std::srand(5);
  ScatterHazards(Lists(), physics, player, nullptr);
  ASSERT_FALSE(explosive.empty());
  ASSERT_FALSE(mudPits.empty());
  const GameObject* barrels[] = {explosive.front(), freeze.front()};
  for (const GameObject* barrel : barrels) {
    const RigidbodyVolume& body = *barrel->body;
    EXPECT_EQ(body.kind, BodyKind::Box);
    EXPECT_EQ(body.mass, 0.0f);
    EXPECT_STREQ(body.tag, "Barrel");
    EXPECT_EQ(body.box.center, body.position + glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(body.box.halfExtents, glm::vec3(1.0f, 4.0f, 1.0f));
    ASSERT_EQ(barrel->hitSpheres.size(), 1u);
    EXPECT_EQ(barrel->hitSpheres[0].center, body.position + glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(barrel->hitSpheres[0].radius, 2.3f);
    EXPECT_TRUE(physics.Holds(barrel->body.get()));
  }
  const GameObject& pit = *mudPits.front();
  EXPECT_EQ(pit.body->kind, BodyKind::None);
  EXPECT_FALSE(physics.Holds(pit.body.get()));
  EXPECT_EQ(pit.hitSpheres.at(0).radius, 2.0f);
  EXPECT_EQ(pit.hitSpheres.at(0).center, pit.body->position + glm::vec3(0.0f, 1.0f, 0.0f));
}

// Leaving the shop replaces the whole set, shot barrels included, with
// fresh ones standing in the obstacle list.
TEST_F(HazardScatter, ANewRoundReplacesEveryBarrelAndPit) {
  std::srand(9);
  ScatterHazards(Lists(), physics, player, nullptr);
  explosive.front()->exploded = true;
  freeze.front()->burst = true;
  ScatterHazards(Lists(), physics, player, nullptr);
  for (const ExplosiveBarrel* barrel : explosive) {
    EXPECT_FALSE(barrel->exploded);
    EXPECT_TRUE(physics.Holds(barrel->body.get()));
  }
  for (const FreezeBarrel* barrel : freeze) EXPECT_FALSE(barrel->burst);
  EXPECT_GE(mudPits.size(), 1u);
  RemoveHazards(Lists(), physics);
  EXPECT_TRUE(explosive.empty() && freeze.empty() && mudPits.empty());
}

}  // namespace
