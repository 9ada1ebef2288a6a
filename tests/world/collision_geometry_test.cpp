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

}  // namespace
