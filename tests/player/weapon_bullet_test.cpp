/*
 * Checks the per-frame bullet pass against a real physics world: how a launched bullet flies, what
 * takes it out of the list, and which combat and barrel rules it is put to. Shots go straight into
 * the fixture's list and into physics; a physics step then moves them and RunBulletPass judges
 * them where they stand. A recording rule set logs its calls as one string, so a single comparison
 * covers both their order and their number. The tree tests leave the step out, so a shot is judged
 * at its launch point.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/tree.h"
#include "weapon_fixture.h"

namespace {

// Which combat and barrel rules the pass asked about, in order.
class RecordingRules : public BulletRules {
 public:
  // Like the combat rules, a hit that uses the bullet up also finishes it.
  bool HitPlayer(Bullet& bullet) override {
    Note("player");
    if (playerConsumes) bullet.finished = true;
    return playerConsumes;
  }
  void HitEnemies(Bullet&) override { Note("enemies"); }
  void ExplodeRocket(Bullet&) override { Note("explode"); }
  // The comma operator logs the call and then yields the flag. Unlike HitPlayer, this leaves
  // finished alone, so the pass has to act on the returned value.
  bool HitBarrels(Bullet&) override { return Note("barrels"), barrelStruck; }
  void RocketNearPlayer(Bullet&) override { Note("rocket"); }

  // Joins the names with single spaces and no leading one: asking about the player and then the
  // barrels leaves "player barrels".
  void Note(const char* rule) { calls += calls.empty() ? rule : std::string(" ") + rule; }
  std::string calls;
  bool playerConsumes = false;
  bool barrelStruck = false;
};

class BulletPass : public WeaponFixture {
 protected:
  // The list takes the bullet before anything can fail, so TearDown releases it either way.
  // Physics gets only a raw pointer to the body, which TearDown withdraws before the release. The
  // launch is checked with EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  Bullet* Shoot(const glm::vec3& start, const glm::vec3& direction, const char* tag = bullet_tags::Player,
                float speed = 50.0f) {
    auto* bullet = new Bullet();
    bullets.push_back(bullet);
    EXPECT_TRUE(bullet->Launch(nullptr, "Assets/PlayerBullet.mesh", direction, start, tag, speed));
    bullet->body->kind = BodyKind::Sphere;
    bullet->body->mass = 0.0f;
    physics.AddDynamicBody(bullet->body.get());
    return bullet;
  }
  // One frame of the world's share: the physics step, then the pass.
  void Step(float dt) {
    physics.Step(dt);
    RunBulletPass(bullets, dt, physics, arena, rules);
  }
  // The tree goes into both the arena's list and the physics obstacles; TearDown undoes the two in
  // the reverse order.
  void PlantTree(const glm::vec3& at) {
    arena.trees.push_back(CreateTree(at, nullptr));
    physics.AddObstacleBody(arena.trees.back()->body.get());
  }

  RecordingRules rules;
};

TEST_F(BulletPass, LaunchAimsTheBodyAndTheHitSphereFollowsIt) {
  Bullet* bullet = Shoot({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, bullet_tags::Sniper, 40.0f);
  EXPECT_EQ(bullet->velocity, glm::vec3(0.0f, 0.0f, 40.0f));
  EXPECT_EQ(bullet->body->velocity, bullet->velocity);
  EXPECT_EQ(bullet->body->direction, glm::vec3(0.0f, 0.0f, 1.0f));
  // Ten steps of 0.05 s make half a second, which at speed 40 is 20 units without any loss; the
  // check below asks for more than 10.
  for (int frame = 0; frame < 10; ++frame) Step(0.05f);
  ASSERT_EQ(bullets.size(), 1u);
  const glm::vec3 position = bullet->body->position;
  EXPECT_GT(position.z, 10.0f);  // a massless shot keeps most of its speed and does not drop
  EXPECT_EQ(position.x, 0.0f);
  EXPECT_EQ(position.y, 5.0f);
  EXPECT_EQ(bullet->GetHitSphere(0).center, position);
}

TEST_F(BulletPass, LifetimeEndsOnTheFirstUpdateAfterItRunsOut) {
  Bullet* bullet = Shoot({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, bullet_tags::Player, 1.0f);
  // Three steps reach 1.5 s. At speed 1 and a height of 5 the bullet moves 2 units at most in the
  // whole test, so it is time and not the floor that ends it.
  for (int frame = 0; frame < 3; ++frame) Step(0.5f);
  ASSERT_EQ(bullets.size(), 1u);
  EXPECT_FALSE(bullet->finished);
  // Taken while the bullet is still listed, so physics can be asked about the same address after
  // the pass has removed it.
  const RigidbodyVolume* body = bullet->body.get();
  Step(0.5f);  // 2 s flown
  EXPECT_TRUE(bullets.empty());
  EXPECT_FALSE(physics.Holds(body));
}

TEST_F(BulletPass, ABulletAtTheFloorIsRemovedWithoutBeingFinished) {
  // At speed 50 a step of 0.05 s covers up to 2.5 units, far more than the 0.2 left above the
  // floor.
  Shoot({0.0f, 0.2f, 0.0f}, {0.0f, -1.0f, 0.0f});
  Bullet* flying = Shoot({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  physics.Step(0.05f);
  RunBulletPass(bullets, 0.05f, physics, arena, rules);
  ASSERT_EQ(bullets.size(), 1u);
  EXPECT_EQ(bullets[0], flying);
  EXPECT_FALSE(flying->finished);
}

TEST_F(BulletPass, OneBulletLeavesPerFrame) {
  for (int i = 0; i < 3; ++i) Shoot({static_cast<float>(i), 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, bullet_tags::Player, 1.0f);
  physics.Step(2.0f);  // every lifetime runs out in the same step
  // Removal goes from the front, one bullet a pass, so after two passes the third one launched is
  // left.
  Bullet* last = bullets[2];
  RunBulletPass(bullets, 0.0f, physics, arena, rules);
  EXPECT_EQ(bullets.size(), 2u);
  EXPECT_EQ(rules.calls, "enemies barrels");  // the pass stopped after the first removal
  RunBulletPass(bullets, 0.0f, physics, arena, rules);
  ASSERT_EQ(bullets.size(), 1u);
  EXPECT_EQ(bullets[0], last);
}

struct TreeCase {
  const char* name;
  glm::vec3 start;  // flying +z at 300 towards a tree at (20, 0, 0)
  bool stopped;
};

class TreeShots : public BulletPass, public ::testing::WithParamInterface<TreeCase> {};

// The shot is judged at its start point. The recording rules consume nothing by default, so an
// empty list can only be the tree's doing.
TEST_P(TreeShots, TrunkSpheresStopShotsButTheCrownDoesNot) {
  PlantTree({20.0f, 0.0f, 0.0f});
  Shoot(GetParam().start, {0.0f, 0.0f, 1.0f}, bullet_tags::Enemy, 300.0f);
  RunBulletPass(bullets, 0.0f, physics, arena, rules);
  EXPECT_EQ(bullets.empty(), GetParam().stopped);
}

// The tree stands at z = 0, so the start's z is the gap to the trunk's axis: 3.3 is still a hit
// and 3.5 a miss. The crown row starts at height 20, above the trunk rows.
INSTANTIATE_TEST_SUITE_P(
    Table, TreeShots,
    ::testing::Values(TreeCase{"LowestSphere", {20.0f, 1.0f, -3.2f}, true},
                      TreeCase{"FourthSphere", {20.0f, 10.0f, -3.3f}, true},
                      TreeCase{"JustOutOfReach", {20.0f, 1.0f, -3.5f}, false},
                      TreeCase{"CrownOnly", {20.0f, 20.0f, -5.0f}, false}),
    [](const auto& param) { return std::string(param.param.name); });

// The gaps are 3.0 and 2.8, both within the 3.3 that stops a shot in the table above. One
// "explode" in the log shows that the second trunk adds nothing, and the barrel and rocket rules
// are still asked afterwards.
TEST_F(BulletPass, RocketStoppedByATreeExplodesOnce) {
  PlantTree({20.0f, 0.0f, 0.0f});
  PlantTree({20.0f, 0.0f, -0.2f});  // two trunks in reach
  Shoot({20.0f, 1.0f, -3.0f}, {0.0f, 0.0f, 1.0f}, bullet_tags::Rocket, 300.0f);
  RunBulletPass(bullets, 0.0f, physics, arena, rules);
  EXPECT_TRUE(bullets.empty());
  EXPECT_EQ(rules.calls, "explode barrels rocket");
}

TEST_F(BulletPass, AWallStopsAShot) {
  Shoot({50.0f, 5.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, bullet_tags::Sniper, 100.0f);
  Step(0.01f);
  ASSERT_EQ(bullets.size(), 1u);  // 6 units short of wall 0's inner face
  // Each step covers about 1 unit, so ten are enough for the remaining 6. The time flown stays
  // near 0.1 s, too short for the lifetime to be what removes the shot.
  for (int frame = 0; frame < 10 && !bullets.empty(); ++frame) Step(0.01f);
  EXPECT_TRUE(bullets.empty());
}

struct TagCase {
  const char* tag;
  const char* calls;
};

class TagRules : public BulletPass, public ::testing::WithParamInterface<TagCase> {};

// Nothing is in the way here, so the bullet survives and the log holds just the rules its tag
// calls for. A rocket in free flight is asked about neither the player nor enemies, and does not
// explode.
TEST_P(TagRules, EachTagMeetsItsOwnRules) {
  Shoot({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, GetParam().tag);
  Step(0.01f);
  EXPECT_EQ(rules.calls, GetParam().calls);
  EXPECT_EQ(bullets.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, TagRules,
                         ::testing::Values(TagCase{"Player", "enemies barrels"},
                                           TagCase{"Enemy", "player barrels"},
                                           TagCase{"Sniper", "player barrels"},
                                           TagCase{"Web", "player barrels"},
                                           TagCase{"Poison", "player barrels"},
                                           TagCase{"Rocket", "barrels rocket"}),
                         [](const auto& param) { return std::string(param.param.tag); });

TEST_F(BulletPass, APlayerHitOrABarrelUsesTheBulletUp) {
  // A consumed bullet goes no further: "barrels" is missing from the log.
  rules.playerConsumes = true;
  Shoot({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, bullet_tags::Web);
  Step(0.01f);
  EXPECT_TRUE(bullets.empty());
  EXPECT_EQ(rules.calls, "player");

  // Clears the log and both flags; otherwise the second shot would be used up by the player again.
  rules = {};
  rules.barrelStruck = true;
  Shoot({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, bullet_tags::Enemy);  // enemy shots set barrels off too
  Step(0.01f);
  EXPECT_TRUE(bullets.empty());
  EXPECT_EQ(rules.calls, "player barrels");
}

}  // namespace
