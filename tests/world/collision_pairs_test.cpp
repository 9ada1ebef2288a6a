/*
 * Checks the collision functions on pairs of spheres and boxes whose normal, depth and contacts
 * can be worked out by hand. Normals point from the first argument to the second, so swapping a
 * pair flips the sign. Where a sphere is involved the expected depth is half the overlap, while
 * two boxes report the whole of it. The box tests then hold CollideBoxes against
 * CollideBoxesOnEveryAxis, which serves as the reference, with exact equality instead of a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "physics_test_support.h"
#include "world/collision.h"

namespace {

// A default result has a usable unit normal and the largest float as depth, so a search for the
// least overlap can start from it. The tests below rely on the default normal when nothing
// collides.
TEST(CollisionPairs, ResultResetsToNoCollision) {
  const CollisionResult result;
  EXPECT_FALSE(result.colliding);
  EXPECT_EQ(result.normal, glm::vec3(0, 0, 1));
  EXPECT_EQ(result.depth, std::numeric_limits<float>::max());
  EXPECT_TRUE(result.contacts.empty());
}

TEST(CollisionPairs, SpheresOverlapByHalfTheirOverlap) {
  // The radii add up to 3 and the centres are 2 apart, so the overlap is 1 and the depth 0.5. The
  // first sphere ends at x = 1 and the second begins at x = 0, which puts the contact halfway, at
  // 0.5.
  const CollisionResult result = CollideSpheres({1.0f, {0, 0, 0}}, {2.0f, {2, 0, 0}});
  ASSERT_TRUE(result.colliding);
  ExpectVec(result.normal, {1, 0, 0});
  EXPECT_FLOAT_EQ(result.depth, 0.5f);
  ASSERT_EQ(result.contacts.size(), 1u);
  ExpectVec(result.contacts[0], {0.5f, 0, 0});

  EXPECT_FALSE(CollideSpheres({1.0f, {0, 0, 0}}, {1.0f, {2.01f, 0, 0}}).colliding);
  // Equal centres give a zero vector that cannot be normalized into a normal, so full overlap
  // counts as no collision.
  EXPECT_FALSE(CollideSpheres({1.0f, {3, 3, 3}}, {1.0f, {3, 3, 3}}).colliding) << "no direction to part";
}

// An enemy sphere resting in the top of the ground box.
TEST(CollisionPairs, GroundPushesASphereUp) {
  OrientedBox ground;
  ground.center = {0, -1, 0};
  ground.halfExtents = {62, 1, 62};
  // The ground's top is at y = 0 and the sphere reaches down to 1.2 - 1.5 = -0.3. Half of that
  // overlap is the depth, 0.15, and the contact lies as far below the surface.
  const Sphere enemy{1.5f, {3, 1.2f, -4}};

  const CollisionResult boxFirst = CollideBoxSphere(ground, enemy);
  ASSERT_TRUE(boxFirst.colliding);
  ExpectVec(boxFirst.normal, {0, 1, 0});
  EXPECT_NEAR(boxFirst.depth, 0.15f, 1e-6f);
  ASSERT_EQ(boxFirst.contacts.size(), 1u);
  ExpectVec(boxFirst.contacts[0], {3, -0.15f, -4});

  // With the arguments swapped only the normal turns round; the depth must stay the same.
  const CollisionResult sphereFirst = CollideSphereBox(enemy, ground);
  ASSERT_TRUE(sphereFirst.colliding);
  ExpectVec(sphereFirst.normal, {0, -1, 0});
  EXPECT_FLOAT_EQ(sphereFirst.depth, boxFirst.depth);
}

TEST(CollisionPairs, SphereCentreInsideTheBox) {
  OrientedBox box;
  box.halfExtents = {2, 2, 2};
  // With its centre inside the box the sphere has no nearest surface point to take a direction
  // from in the usual way. The expected depth is half the radius, 0.25.
  const CollisionResult offCentre = CollideBoxSphere(box, {0.5f, {0, 1, 0}});
  ASSERT_TRUE(offCentre.colliding);
  ExpectVec(offCentre.normal, {0, 1, 0});  // out through the side the centre is on
  EXPECT_FLOAT_EQ(offCentre.depth, 0.25f);

  // At the exact centre no side is nearer than another, so there is no collision and the normal
  // keeps its default.
  const CollisionResult atCentre = CollideBoxSphere(box, {0.5f, {0, 0, 0}});
  EXPECT_FALSE(atCentre.colliding);
  ExpectVec(atCentre.normal, {0, 0, 1});
}

TEST(CollisionPairs, ABodyWithoutVolumeNeverCollides) {
  const RigidbodyVolume box = MakeBox({0, 0, 0}, {1, 1, 1}, 1);
  RigidbodyVolume none = box;
  none.kind = BodyKind::None;
  // The control: the same volume does collide with itself, so the two failures below come from the
  // kind alone. Both orders are tried because the pair is chosen by the kinds of both bodies.
  EXPECT_TRUE(FindCollision(box, box).colliding);
  EXPECT_FALSE(FindCollision(box, none).colliding);
  EXPECT_FALSE(FindCollision(none, box).colliding);
}

// One placement of box B against box A. The normal points from A to B and the depth is the whole
// overlap on the axis where it is smallest; both are ignored when colliding is false.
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
  // A miss promises nothing about normal or depth, so they are not compared.
  if (!c.colliding) return;
  ExpectVec(result.normal, c.normal);
  EXPECT_NEAR(result.depth, c.depth, 1e-5f);
}

// In OverlapAlongX the overlaps are 2 - 1.5 = 0.5 on x, 1.8 on y and 2 on z, so x wins.
// OverlapFromBelow has 2 - 1.8 = 0.2 on y, with B underneath, hence the negative normal.
// LongBoxReaches overlaps by 1 + 2.6 - 3.47 = 0.13. Faces that merely touch have zero overlap and
// count as apart.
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
  // The default half extents of 1 put the bottom at 0.9 - 1 = -0.1, below the ground's top at 0.
  // The mid plane is therefore y = -0.05, and the vertical edges stand at x 4 or 6 and z 6 or 8.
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
  // A ends at x = 1 and B begins at x = 0.5, so the overlap is 0.5 deep and its mid plane is x =
  // 0.75.
  b.center = {1.5f, 0, 0};
  const CollisionResult result = CollideBoxes(a, b);
  ASSERT_TRUE(result.colliding);
  for (size_t i = 0; i < result.contacts.size(); ++i) {
    EXPECT_NEAR(result.contacts[i].x, 0.75f, 1e-5f) << i;
    for (size_t j = i + 1; j < result.contacts.size(); ++j) {
      const glm::vec3 gap = result.contacts[j] - result.contacts[i];
      // The gap is squared, so 0.0001 means that contacts must be at least 0.01 apart.
      EXPECT_GE(glm::dot(gap, gap), 0.0001f) << i << " and " << j;
    }
  }
  EXPECT_EQ(result.contacts.size(), 4u);
}

OrientedBox AlignedBox(const glm::vec3& center, const glm::vec3& halfExtents) {
  OrientedBox box;
  box.center = center;
  box.halfExtents = halfExtents;
  return box;
}

// Bit for bit: the short way must not move a contact by the last bit either.
void ExpectSameResult(const CollisionResult& actual, const CollisionResult& expected) {
  ASSERT_EQ(actual.colliding, expected.colliding);
  EXPECT_EQ(actual.normal, expected.normal);
  EXPECT_EQ(actual.depth, expected.depth);
  // Stops here on a mismatch, since the loop below indexes both lists by the length of one.
  ASSERT_EQ(actual.contacts.size(), expected.contacts.size());
  for (size_t i = 0; i < actual.contacts.size(); ++i) EXPECT_EQ(actual.contacts[i], expected.contacts[i]) << i;
}

// Two boxes on the world's axes take the short way to the result of the test
// on every axis, both ways round: the overlaps the arena has, the edge cases
// of the axis and contact choice, and robots strewn over the ground and
// against the walls.
TEST(CollisionBoxes, AlignedBoxesCollideAsOnEveryAxis) {
  const OrientedBox ground = AlignedBox({0, -1, 0}, {62, 1, 62});
  const OrientedBox wall = AlignedBox({61.356f, 10, 2.5f}, {5, 10, 90});
  const glm::vec3 robot(1, 2.5f, 1), unit(1, 1, 1);
  // The ground fills y from -2 to 0; the wall starts at x = 56.356 and ends at z = 92.5. The
  // player at x = 55.5 thus reaches 0.144 into the wall, and the one at z = 91.5 ends level with
  // it. Ties and level faces matter most here, because the choice of axis or contact then hangs on
  // the order of comparisons.
  const struct {
    const char* what;
    OrientedBox a, b;
  } cases[] = {
      {"a robot resting on the ground", ground, AlignedBox({3, 2.45f, -4}, robot)},
      {"a robot sunk deep", ground, AlignedBox({3, 0.5f, -4}, robot)},
      {"a robot above the ground", ground, AlignedBox({3, 2.6f, -4}, robot)},
      {"the player against a wall", wall, AlignedBox({55.5f, 1, 0}, unit)},
      {"the player in the corner of a wall and the ground", wall, AlignedBox({55.4f, 0.95f, 91.5f}, unit)},
      {"a robot through the end of a wall", wall, AlignedBox({58, 2.5f, 92.8f}, robot)},
      {"a robot against a tree", AlignedBox({26.88f, 4.5f, 2.624f}, {2.5f, 4.5f, 2.5f}),
       AlignedBox({24.0f, 2.5f, 0.2f}, robot)},
      {"corner to corner", AlignedBox({0, 0, 0}, unit), AlignedBox({1.9f, 1.9f, 1.9f}, unit)},
      {"equal overlap on two axes", AlignedBox({0, 0, 0}, unit), AlignedBox({1.5f, 1.5f, 0}, unit)},
      {"identical boxes", AlignedBox({2, 3, 4}, unit), AlignedBox({2, 3, 4}, unit)},
      {"one inside the other", AlignedBox({0, 0, 0}, {4, 4, 4}), AlignedBox({0.5f, -1, 0.25f}, unit)},
      {"touching faces", AlignedBox({0, 0, 0}, unit), AlignedBox({2, 0.5f, 0}, unit)},
      {"a flat box", AlignedBox({0, 0, 0}, unit), AlignedBox({0.5f, 0.9f, 0}, {1, 0, 1})},
      {"far out on negative coordinates", AlignedBox({-1e4f, -3e3f, -7e3f}, unit),
       AlignedBox({-1e4f + 1.25f, -3e3f + 0.5f, -7e3f}, unit)},
  };
  // The order of the arguments decides the sign of the normal and may decide ties, so agreement
  // one way does not prove the other.
  auto expectBothWays = [](const OrientedBox& a, const OrientedBox& b) {
    ExpectSameResult(CollideBoxes(a, b), CollideBoxesOnEveryAxis(a, b));
    ExpectSameResult(CollideBoxes(b, a), CollideBoxesOnEveryAxis(b, a));
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectBothWays(c.a, c.b);
  }
  // A fixed seed repeats the same generator sequence on every run, so a failing body can be met
  // again. The range of 66 goes past the ground's half extent of 62, and the heights include
  // bodies clear of the ground, so misses are compared as well as hits.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-66.0f, 66.0f), height(-1.0f, 4.0f);
  for (int i = 0; i < 500; ++i) {
    // Braces evaluate their elements from left to right, which fixes which random number becomes
    // x, y and z. Odd rounds use the robot's size, even ones the unit box.
    const OrientedBox body = AlignedBox({across(random), height(random), across(random)}, i % 2 ? robot : unit);
    SCOPED_TRACE(testing::Message() << "strewn body at " << body.center.x << " " << body.center.y << " "
                                    << body.center.z);
    expectBothWays(ground, body);
    expectBothWays(wall, body);
  }
}

// A turned box takes the test on every axis.
TEST(CollisionBoxes, TurnedBoxesCollideOnEveryAxis) {
  OrientedBox turned = AlignedBox({0, 0.9f, 0}, {1, 1, 1});
  // Turning about the vertical axis keeps the bottom face level, so the least overlap is still the
  // 0.1 below the ground's top and the normal still points straight up.
  turned.orientation = glm::mat3(glm::rotate(glm::mat4(1.0f), glm::radians(30.0f), glm::vec3(0, 1, 0)));
  const OrientedBox ground = AlignedBox({0, -1, 0}, {62, 1, 62});
  const CollisionResult result = CollideBoxes(ground, turned);
  ExpectSameResult(result, CollideBoxesOnEveryAxis(ground, turned));
  ASSERT_TRUE(result.colliding);
  ExpectVec(result.normal, {0, 1, 0});
  EXPECT_EQ(result.contacts.size(), 4u);
}

}  // namespace
