/*
 * Checks ApplyImpulse on a ball that meets a box of mass zero, which stands for an immovable body.
 * FindCollision supplies the normal and contacts, and ApplyImpulse then resolves one contact,
 * chosen by its index. The tests cover bounce, sharing between contacts, two immovable bodies, and
 * friction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_support.h"
#include "world/collision.h"

namespace {

// A sphere B (mass 5) flies at an immovable box A along -x; one contact on
// the line through the sphere's centre, so no angular term enters.
struct BounceCase {
  const char* name;
  float restitutionA;
  float restitutionB;
  float approachSpeed;
  float expectedSpeedAfter;  // along +x, away from the box
};

class PhysicsBounce : public testing::TestWithParam<BounceCase> {};

TEST_P(PhysicsBounce, NormalVelocityReverses) {
  const BounceCase& c = GetParam();
  RigidbodyVolume wall = MakeBox({0, 0, 0}, {1, 1, 1}, 0.0f);
  // The ball reaches from x = 0.9, so it overlaps the box face at x = 1 by 0.1.
  RigidbodyVolume ball = MakeSphere({1.4f, 0, 0}, 0.5f, 5.0f);
  wall.restitution = c.restitutionA;
  ball.restitution = c.restitutionB;
  ball.velocity = {-c.approachSpeed, 0, 0};
  const CollisionResult result = FindCollision(wall, ball);
  ASSERT_TRUE(result.colliding);
  ASSERT_EQ(result.contacts.size(), 1u);
  wall.ApplyImpulse(ball, result, 0);
  EXPECT_NEAR(ball.velocity.x, c.expectedSpeedAfter, 1e-5f);
  EXPECT_EQ(wall.velocity, glm::vec3(0));
  EXPECT_EQ(wall.angularVelocity, glm::vec3(0));
}

// The lower restitution of the pair applies: 0.2 times 10 leaves 2. A negative approach speed
// means the ball already moves away at 3, and no impulse may change that.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsBounce,
                         testing::Values(BounceCase{"DefaultRestitution", 0.7f, 0.7f, 10.0f, 7.0f},
                                         BounceCase{"LowerRestitutionWins", 0.7f, 0.2f, 10.0f, 2.0f},
                                         BounceCase{"Separating", 0.7f, 0.7f, -3.0f, 3.0f}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(PhysicsImpulse, ImpulseIsSharedOverTheContacts) {
  RigidbodyVolume wall = MakeBox({0, 0, 0}, {1, 1, 1}, 0.0f);
  RigidbodyVolume ball = MakeSphere({1.4f, 0, 0}, 0.5f, 5.0f);
  ball.velocity = {-10, 0, 0};
  CollisionResult result = FindCollision(wall, ball);
  result.contacts.push_back(result.contacts[0]);
  wall.ApplyImpulse(ball, result, 0);
  // The full velocity change is 1.7 times 10 = 17. With two contacts, resolving one gives half, so
  // the ball still moves at -1.5.
  EXPECT_NEAR(ball.velocity.x, -10 + 17.0f / 2, 1e-5f);
}

// Two zero masses leave no inverse mass to divide the impulse by.
TEST(PhysicsImpulse, TwoImmovableBodiesAreLeftAlone) {
  RigidbodyVolume a = MakeBox({0, 0, 0}, {1, 1, 1}, 0.0f);
  RigidbodyVolume b = MakeSphere({1.4f, 0, 0}, 0.5f, 0.0f);
  b.velocity = {-10, 0, 0};
  a.ApplyImpulse(b, FindCollision(a, b), 0);
  EXPECT_EQ(b.velocity, glm::vec3(-10, 0, 0));
}

// The ball slides along the box face while it hits it.
class PhysicsFriction : public testing::Test {
 protected:
  void Hit(float friction) {
    wall.friction = ball.friction = friction;
    ball.velocity = {-10, kSlide, 0};
    const CollisionResult result = FindCollision(wall, ball);
    contact = result.contacts[0];
    wall.ApplyImpulse(ball, result, 0);
    // Restitution 0.7: the normal velocity change is 17.
    EXPECT_NEAR(ball.velocity.x, 7.0f, 1e-5f);
  }

  // So slow that full friction can stop it well within its limit.
  static constexpr float kSlide = 0.001f;
  RigidbodyVolume wall = MakeBox({0, 0, 0}, {1, 1, 1}, 0.0f);
  RigidbodyVolume ball = MakeSphere({1.4f, 0, 0}, 0.5f, 5.0f);
  glm::vec3 contact{0.0f};
};

TEST_F(PhysicsFriction, DefaultFrictionIsAtMostThatShareOfTheNormalImpulse) {
  Hit(1e-8f);
  const float slideChange = kSlide - ball.velocity.y;
  EXPECT_GT(slideChange, 0.0f);
  // Friction is capped at the coefficient times the normal impulse. Both act on the same mass, so
  // velocity changes compare directly; the last factor allows for rounding.
  EXPECT_LE(slideChange, 1e-8f * 17.0f * 1.0001f);
}

TEST_F(PhysicsFriction, FullFrictionStopsTheContactSliding) {
  Hit(1.0f);
  // Friction also spins the ball, so the point's speed includes the rotation; the centre itself
  // may keep moving.
  const glm::vec3 atContact = ball.velocity + glm::cross(ball.angularVelocity, contact - ball.position);
  EXPECT_NEAR(atContact.y, 0.0f, 1e-7f);
}

}  // namespace
