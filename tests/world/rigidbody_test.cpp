/*
 * Pins the numbers a rigid body works with: its defaults, one integration step, its rotational
 * response and the effect of an impulse off its center. Bodies come from the MakeBox and
 * MakeSphere helpers, are stepped by hand and are compared with values worked out from mass, size
 * and time step. The linear cases are table driven, so a new one needs just a row with its
 * expected velocity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_support.h"
#include "world/rigidbody.h"

namespace {

TEST(RigidbodyVolume, BothConstructorsGiveTheDefaults) {
  const RigidbodyVolume plain;
  const RigidbodyVolume box(BodyKind::Box);
  EXPECT_EQ(plain.kind, BodyKind::None);
  EXPECT_FALSE(plain.HasVolume());
  EXPECT_EQ(box.kind, BodyKind::Box);
  EXPECT_TRUE(box.HasVolume());
  // These fields must not depend on which constructor ran: the plain body still has box half
  // extents of 1, and the box body a sphere radius of 0.
  for (const RigidbodyVolume* body : {&plain, &box}) {
    EXPECT_EQ(body->tag, nullptr);
    EXPECT_EQ(body->mass, 1.0f);
    EXPECT_EQ(body->restitution, 0.7f);
    EXPECT_EQ(body->friction, 1e-8f);
    EXPECT_EQ(body->box.halfExtents, glm::vec3(1.0f));
    EXPECT_EQ(body->box.orientation, glm::mat3(1.0f));
    EXPECT_EQ(body->sphere.radius, 0.0f);
    EXPECT_EQ(body->renderRotation, glm::mat3(1.0f));
    EXPECT_EQ(body->lifetime, 0.0f);
  }
}

// One integration with forces from ApplyForces, from a start velocity.
struct IntegrationCase {
  const char* name;
  float mass;
  glm::vec3 velocity;
  float dt;
  // Gravity adds 9.82 * dt, then the sum is damped: 9.82 * 0.1 = 0.982, times 0.98. The factor is
  // 0.98 for both time steps in the table, so damping goes by step and not by elapsed time.
  glm::vec3 expectedVelocity;
};

class RigidbodyIntegration : public testing::TestWithParam<IntegrationCase> {};

TEST_P(RigidbodyIntegration, GravityDampingAndDrift) {
  const IntegrationCase& c = GetParam();
  RigidbodyVolume body = MakeSphere({1, 2, 3}, 1.1f, c.mass);
  body.velocity = c.velocity;
  body.lifetime = 2.0f;
  // Has to run before Update, which turns the force into velocity; the expected fall depends on
  // it.
  body.ApplyForces();
  body.Update(c.dt);
  ExpectVec(body.velocity, c.expectedVelocity);
  // The body moves by its new velocity, not the one it started with: the falling case already
  // drops 0.982 * 0.98 * 0.1, about 0.096, in its first step.
  ExpectVec(body.position, glm::vec3(1, 2, 3) + c.expectedVelocity * c.dt);
  ExpectVec(body.sphere.center, body.position);
  EXPECT_FLOAT_EQ(body.lifetime, 2.0f - c.dt);
}

INSTANTIATE_TEST_SUITE_P(
    Rigidbody, RigidbodyIntegration,
    testing::Values(
        // A bullet: no gravity, but its velocity still decays and moves it.
        IntegrationCase{"MassZeroBulletDrifts", 0.0f, {0, 0, 30}, 1.0f / 60, {0, 0, 30 * 0.98f}},
        IntegrationCase{"FallingBodyGainsGravity", 5.0f, {0, 0, 0}, 0.1f, {0, -0.982f * 0.98f, 0}},
        // Gravity acts per unit mass: the same fall for every mass.
        IntegrationCase{"HeavyBodyFallsAlike", 1000.0f, {2, 0, 0}, 0.1f, {2 * 0.98f, -0.982f * 0.98f, 0}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(RigidbodyVolume, RotationalResponseByKind) {
  RigidbodyVolume box = MakeBox({}, {1.0f, 2.5f, 1.0f}, 2.5f);
  const glm::mat4 k = box.RotationalResponse();
  // Sizes 2 x 5 x 2: (25 + 4), (4 + 4), (4 + 25) times 2.5 / 12.
  EXPECT_FLOAT_EQ(k[0][0], 29 * 2.5f / 12);
  EXPECT_FLOAT_EQ(k[1][1], 8 * 2.5f / 12);
  EXPECT_FLOAT_EQ(k[2][2], 29 * 2.5f / 12);
  EXPECT_EQ(k[3][3], 1.0f);
  EXPECT_EQ(k[0][1], 0.0f);

  const RigidbodyVolume sphere = MakeSphere({}, 2.0f, 3.0f);
  // A solid sphere's 2/5 * m * r * r, here 0.4 * 3 * 4 = 4.8.
  EXPECT_FLOAT_EQ(sphere.RotationalResponse()[1][1], 0.4f * 3 * 4);

  // Mass 0 stands for a body that can't be moved. It must give the same result as a body without a
  // shape: zeros, with a 1 left in the last corner.
  box.mass = 0.0f;
  RigidbodyVolume none;
  const RigidbodyVolume* immovableOrShapeless[] = {&box, &none};
  for (const RigidbodyVolume* body : immovableOrShapeless)
    EXPECT_EQ(body->RotationalResponse(), glm::mat4(glm::vec4(0), glm::vec4(0), glm::vec4(0), glm::vec4(0, 0, 0, 1)));
}

TEST(RigidbodyVolume, AngularImpulseAtAPointUsesTheArm) {
  RigidbodyVolume box = MakeBox({1, 0, 0}, {1, 1, 1}, 12.0f);  // ix = iy = iz = 8 * 12 / 12
  box.AddAngularImpulseAt({1, 1, 0}, {1, 0, 0});                // arm (0, 1, 0) x (1, 0, 0) = (0, 0, -1)
  // The cross product of -1 about z, times the response of 8.
  ExpectVec(box.angularVelocity, {0, 0, -8});
}

TEST(RigidbodyVolume, OnlyBoxesIntegrateTorque) {
  RigidbodyVolume box = MakeBox({}, {1, 1, 1}, 12.0f);
  RigidbodyVolume sphere = MakeSphere({}, 1, 12.0f);
  for (RigidbodyVolume* body : {&box, &sphere}) {
    // The same torque goes to both bodies. The box gains 8 * 0.5 * 0.98 = 3.92 about y, while the
    // sphere stays at rest although its rotational response isn't zero.
    body->torques = {0, 1, 0};
    body->Update(0.5f);
  }
  ExpectVec(box.angularVelocity, {0, 8 * 0.5f * 0.98f, 0});
  ExpectVec(sphere.angularVelocity, {0, 0, 0});
}

}  // namespace
