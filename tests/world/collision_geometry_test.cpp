#include <gtest/gtest.h>

#include "world/geometry.h"

namespace {

TEST(CollisionGeometry, ClosestPointOnATurnedBox) {
  // A box turned a quarter about y: its local x runs along world -z.
  OrientedBox box;
  box.center = {10, 0, 0};
  box.halfExtents = {3, 1, 0.5f};
  box.orientation = glm::mat3(glm::vec3(0, 0, -1), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0));
  const glm::vec3 closest = ClosestPointOnBox(box, {20, 5, -20});
  EXPECT_NEAR(closest.x, 10.5f, 1e-6f);
  EXPECT_NEAR(closest.y, 1.0f, 1e-6f);
  EXPECT_NEAR(closest.z, -3.0f, 1e-6f);
  EXPECT_EQ(ClosestPointOnBox(box, {10.2f, 0.5f, 1}), glm::vec3(10.2f, 0.5f, 1));
}

// The three sphere-box tests against the unit box at the origin; exact
// touching separates the strict tests from the inclusive one.
struct SphereBoxCase {
  const char* name;
  Sphere sphere;
  bool overlaps;  // the oriented and the aligned distance tests (strict)
  bool touches;   // the aligned squared test (inclusive)
};

class CollisionSphereBox : public testing::TestWithParam<SphereBoxCase> {};

TEST_P(CollisionSphereBox, StrictAndInclusiveComparisons) {
  const SphereBoxCase& c = GetParam();
  const OrientedBox box;
  const AlignedBox aligned;
  EXPECT_EQ(SphereOverlapsBox(c.sphere, box), c.overlaps);
  EXPECT_EQ(SphereOverlapsAlignedBox(c.sphere, aligned), c.overlaps);
  EXPECT_EQ(SphereTouchesAlignedBox(c.sphere, aligned), c.touches);
}

INSTANTIATE_TEST_SUITE_P(Collision, CollisionSphereBox,
                         testing::Values(SphereBoxCase{"CentreInside", {0.1f, {0.5f, 0, 0}}, true, true},
                                         SphereBoxCase{"ReachesIn", {1.5f, {2, 0, 0}}, true, true},
                                         SphereBoxCase{"JustTouchesFace", {1.0f, {2, 0, 0}}, false, true},
                                         SphereBoxCase{"JustTouchesEdge", {5.0f, {4, 5, 0}}, false, true},
                                         SphereBoxCase{"FallsShort", {0.9f, {2, 0, 0}}, false, false}),
                         [](const auto& testCase) { return testCase.param.name; });

struct SweepCase {
  const char* name;
  glm::vec3 start;
  glm::vec3 velocity;
  bool hits;
  float hitDistance;  // when it hits
};

class CollisionSweep : public testing::TestWithParam<SweepCase> {};

// Moving sphere of radius 0.5 against a target of radius 1.5 at the origin.
TEST_P(CollisionSweep, HitWithinOneSecondOfTravel) {
  const SweepCase& c = GetParam();
  float distance = -1.0f;
  EXPECT_EQ(SphereSweepHits({0.5f, c.start}, c.velocity, {1.5f, {0, 0, 0}}, distance), c.hits);
  if (c.hits) {
    EXPECT_NEAR(distance, c.hitDistance, 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Collision, CollisionSweep,
                         testing::Values(SweepCase{"HeadOnInReach", {-10, 0, 0}, {9, 0, 0}, true, 8.0f},
                                         SweepCase{"HeadOnExactlyOneSecond", {-10, 0, 0}, {8, 0, 0}, true, 8.0f},
                                         SweepCase{"HeadOnTooSlow", {-10, 0, 0}, {7, 0, 0}, false, 0},
                                         SweepCase{"MovingAway", {-10, 0, 0}, {-20, 0, 0}, false, 0},
                                         SweepCase{"PassesBeside", {-10, 2.5f, 0}, {50, 0, 0}, false, 0},
                                         SweepCase{"AlreadyOverlapping", {1, 0, 0}, {5, 0, 0}, true, 0.0f},
                                         SweepCase{"AtRestOverlapping", {1, 0, 0}, {0, 0, 0}, true, 0.0f},
                                         SweepCase{"AtRestApart", {-10, 0, 0}, {0, 0, 0}, false, 0}),
                         [](const auto& testCase) { return testCase.param.name; });

struct CastCase {
  const char* name;
  glm::vec3 origin;
  glm::vec3 direction;  // unit
  float distance;       // negative: no hit
};

class CollisionSphereCast : public testing::TestWithParam<CastCase> {};

// A sphere of radius 0.5 cast at the box of half extents (1, 2, 1) centred
// on (0, 2, 0), and at a sphere of radius 1 at the origin.
TEST_P(CollisionSphereCast, DistanceToFirstContact) {
  const CastCase& c = GetParam();
  OrientedBox box;
  box.center = {0, 2, 0};
  box.halfExtents = {1, 2, 1};
  EXPECT_NEAR(SphereCastToBox(c.origin, c.direction, 0.5f, box), c.distance, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Collision, CollisionSphereCast,
    testing::Values(CastCase{"HeadOn", {-5, 2, 0}, {1, 0, 0}, 3.5f},
                    CastCase{"FromAbove", {0, 10, 0.5f}, {0, -1, 0}, 5.5f},
                    CastCase{"GrazesTheGrownFace", {-5, 2, 1.4f}, {1, 0, 0}, 3.5f},
                    CastCase{"PassesBeside", {-5, 2, 1.6f}, {1, 0, 0}, -1.0f},
                    CastCase{"ParallelOutside", {-5, 5, 0}, {1, 0, 0}, -1.0f},
                    CastCase{"MovingAway", {-5, 2, 0}, {-1, 0, 0}, -1.0f},
                    CastCase{"StartsInside", {0.5f, 2, 0}, {1, 0, 0}, -1.0f},
                    CastCase{"StartsTouchingHeadingIn", {-1.2f, 2, 0}, {1, 0, 0}, 0.0f},
                    CastCase{"StartsTouchingHeadingOut", {-1.2f, 2, 0}, {-1, 0, 0}, -1.0f}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(CollisionSphereCast, AgainstASphere) {
  const Sphere target{1.0f, {0, 0, 0}};
  EXPECT_NEAR(SphereCastToSphere({-5, 0, 0}, {1, 0, 0}, 0.5f, target), 3.5f, 1e-5f);
  EXPECT_LT(SphereCastToSphere({-5, 2, 0}, {1, 0, 0}, 0.5f, target), 0.0f);  // passes beside
  EXPECT_LT(SphereCastToSphere({5, 0, 0}, {1, 0, 0}, 0.5f, target), 0.0f);   // moving away
  EXPECT_LT(SphereCastToSphere({0.5f, 0, 0}, {1, 0, 0}, 0.5f, target), 0.0f);  // starts inside
  EXPECT_EQ(SphereCastToSphere({-1.2f, 0, 0}, {1, 0, 0}, 0.5f, target), 0.0f);  // touching, heading in
}

// Out of a box: through the nearest face from inside, along the gap from
// beside it; a sphere clear of it stays where it is.
TEST(CollisionPushOut, SphereLeavesTheBoxTheShortestWay) {
  OrientedBox box;
  box.center = {0, 10, 60};
  box.halfExtents = {90, 10, 5};
  const struct {
    const char* name;
    glm::vec3 center, expected;
  } cases[] = {
      {"InsideNearTheInnerFace", {1, 4, 55.4f}, {1, 4, 54.5f}},
      {"BesideTheFace", {1, 4, 54.8f}, {1, 4, 54.5f}},
      {"Clear", {1, 4, 50}, {1, 4, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 moved = PushSphereOutOfBox({0.5f, c.center}, box);
    EXPECT_NEAR(moved.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(moved.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(moved.z, c.expected.z, 1e-4f);
  }
  const glm::vec3 out = PushSphereOutOfSphere({0.5f, {0, 0, 1}}, {1.0f, {0, 0, 0}});
  EXPECT_NEAR(out.z, 1.5f, 1e-6f);
  EXPECT_EQ(PushSphereOutOfSphere({0.5f, {0, 0, 3}}, {1.0f, {0, 0, 0}}), glm::vec3(0, 0, 3));
}

}  // namespace
