#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "physics_test_support.h"
#include "world/collision.h"

namespace {

TEST(CollisionPairs, ResultResetsToNoCollision) {
  const CollisionResult result;
  EXPECT_FALSE(result.colliding);
  EXPECT_EQ(result.normal, glm::vec3(0, 0, 1));
  EXPECT_EQ(result.depth, std::numeric_limits<float>::max());
  EXPECT_TRUE(result.contacts.empty());
}

TEST(CollisionPairs, SpheresOverlapByHalfTheirOverlap) {
  const CollisionResult result = CollideSpheres({1.0f, {0, 0, 0}}, {2.0f, {2, 0, 0}});
  ASSERT_TRUE(result.colliding);
  ExpectVec(result.normal, {1, 0, 0});
  EXPECT_FLOAT_EQ(result.depth, 0.5f);
  ASSERT_EQ(result.contacts.size(), 1u);
  ExpectVec(result.contacts[0], {0.5f, 0, 0});

  EXPECT_FALSE(CollideSpheres({1.0f, {0, 0, 0}}, {1.0f, {2.01f, 0, 0}}).colliding);
  EXPECT_FALSE(CollideSpheres({1.0f, {3, 3, 3}}, {1.0f, {3, 3, 3}}).colliding) << "no direction to part";
}

// An enemy sphere resting in the top of the ground box.
TEST(CollisionPairs, GroundPushesASphereUp) {
  OrientedBox ground;
  ground.center = {0, -1, 0};
  ground.halfExtents = {62, 1, 62};
  const Sphere enemy{1.5f, {3, 1.2f, -4}};

  const CollisionResult boxFirst = CollideBoxSphere(ground, enemy);
  ASSERT_TRUE(boxFirst.colliding);
  ExpectVec(boxFirst.normal, {0, 1, 0});
  EXPECT_NEAR(boxFirst.depth, 0.15f, 1e-6f);
  ASSERT_EQ(boxFirst.contacts.size(), 1u);
  ExpectVec(boxFirst.contacts[0], {3, -0.15f, -4});

  const CollisionResult sphereFirst = CollideSphereBox(enemy, ground);
  ASSERT_TRUE(sphereFirst.colliding);
  ExpectVec(sphereFirst.normal, {0, -1, 0});
  EXPECT_FLOAT_EQ(sphereFirst.depth, boxFirst.depth);
}

TEST(CollisionPairs, SphereCentreInsideTheBox) {
  OrientedBox box;
  box.halfExtents = {2, 2, 2};
  const CollisionResult offCentre = CollideBoxSphere(box, {0.5f, {0, 1, 0}});
  ASSERT_TRUE(offCentre.colliding);
  ExpectVec(offCentre.normal, {0, 1, 0});  // out through the side the centre is on
  EXPECT_FLOAT_EQ(offCentre.depth, 0.25f);

  const CollisionResult atCentre = CollideBoxSphere(box, {0.5f, {0, 0, 0}});
  EXPECT_FALSE(atCentre.colliding);
  ExpectVec(atCentre.normal, {0, 0, 1});
}

TEST(CollisionPairs, ABodyWithoutVolumeNeverCollides) {
  const RigidbodyVolume box = MakeBox({0, 0, 0}, {1, 1, 1}, 1);
  RigidbodyVolume none = box;
  none.kind = BodyKind::None;
  EXPECT_TRUE(FindCollision(box, box).colliding);
  EXPECT_FALSE(FindCollision(box, none).colliding);
  EXPECT_FALSE(FindCollision(none, box).colliding);
}

struct BoxPairCase {
  const char* name;
  glm::vec3 centreB;
  glm::vec3 halfB;
  bool colliding;
  glm::vec3 normal;
  float depth;
};

class CollisionBoxes : public testing::TestWithParam<BoxPairCase> {};

// Box A is the unit box at the origin.
TEST_P(CollisionBoxes, LeastPenetrationAxis) {
  const BoxPairCase& c = GetParam();
  const OrientedBox a;
  OrientedBox b;
  b.center = c.centreB;
  b.halfExtents = c.halfB;
  const CollisionResult result = CollideBoxes(a, b);
  ASSERT_EQ(result.colliding, c.colliding);
  if (!c.colliding) return;
  ExpectVec(result.normal, c.normal);
  EXPECT_NEAR(result.depth, c.depth, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Collision, CollisionBoxes,
    testing::Values(BoxPairCase{"OverlapAlongX", {1.5f, 0.2f, 0}, {1, 1, 1}, true, {1, 0, 0}, 0.5f},
                    BoxPairCase{"OverlapFromBelow", {0.3f, -1.8f, 0.1f}, {1, 1, 1}, true, {0, -1, 0}, 0.2f},
                    BoxPairCase{"TouchingFaces", {2, 0, 0}, {1, 1, 1}, false, {}, 0},
                    BoxPairCase{"SeparatedAlongZ", {0, 0, 2.5f}, {1, 1, 1}, false, {}, 0},
                    // Corner to corner the boxes could meet, but their bounding
                    // spheres (radius sqrt 3 each) are apart.
                    BoxPairCase{"BoundingSpheresApart", {3.47f, 0, 0}, {1, 1, 1}, false, {}, 0},
                    BoxPairCase{"BoundingSpheresApartDiagonally", {2, 2, 2}, {1, 1, 1}, false, {}, 0},
                    // The same distance passes the early out with longer half extents.
                    BoxPairCase{"LongBoxReaches", {3.47f, 0, 0}, {2.6f, 1, 1}, true, {1, 0, 0}, 0.13f}),
    [](const auto& testCase) { return testCase.param.name; });

// A player-sized box sunk 0.1 into the ground: four contacts, one per
// vertical edge, on the plane halfway through the overlap.
TEST(CollisionBoxes, BoxOnGroundHasFourMidPlaneContacts) {
  OrientedBox ground;
  ground.center = {0, -1, 0};
  ground.halfExtents = {62, 1, 62};
  OrientedBox player;
  player.center = {5, 0.9f, 7};
  const CollisionResult result = CollideBoxes(ground, player);
  ASSERT_TRUE(result.colliding);
  ExpectVec(result.normal, {0, 1, 0});
  EXPECT_NEAR(result.depth, 0.1f, 1e-5f);
  ASSERT_EQ(result.contacts.size(), 4u);
  for (const glm::vec3& contact : result.contacts) {
    EXPECT_NEAR(contact.y, -0.05f, 1e-5f);
    EXPECT_NEAR(std::abs(contact.x - 5), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(contact.z - 7), 1.0f, 1e-5f);
  }
}

// Identical boxes: every edge crossing lands on a face of the other, and the
// duplicates left on the mid plane are removed.
TEST(CollisionBoxes, CoincidentCornersAreMergedOnTheMidPlane) {
  const OrientedBox a;
  OrientedBox b;
  b.center = {1.5f, 0, 0};
  const CollisionResult result = CollideBoxes(a, b);
  ASSERT_TRUE(result.colliding);
  for (size_t i = 0; i < result.contacts.size(); ++i) {
    EXPECT_NEAR(result.contacts[i].x, 0.75f, 1e-5f) << i;
    for (size_t j = i + 1; j < result.contacts.size(); ++j) {
      const glm::vec3 gap = result.contacts[j] - result.contacts[i];
      EXPECT_GE(glm::dot(gap, gap), 0.0001f) << i << " and " << j;
    }
  }
  EXPECT_EQ(result.contacts.size(), 4u);
}

}  // namespace
