#include "gfx/frustum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kFar = 10000.0f;

// A camera at (5, 0, 0) looking along +X with +Y up and a 90 degree square
// view, so its right is world -Z and every side plane is at 45 degrees.
class FrustumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const xm::mat4 view = xm::LookToLH({5, 0, 0}, {1, 0, 0}, {0, 1, 0});
    frustum.Rebuild(kFar, xm::PerspectiveFovLH(glm::radians(90.0f), 1.0f, 0.001f, kFar), view);
  }
  Frustum frustum;
};

TEST_F(FrustumTest, PlanesFaceInwardInTheirOrder) {
  const float h = std::sqrt(0.5f);
  struct Case {
    Frustum::Plane plane;
    xm::vec3 normal;
  };
  const Case cases[] = {
      {Frustum::Near, {1, 0, 0}},  {Frustum::Far, {-1, 0, 0}},  {Frustum::Left, {h, 0, -h}},
      {Frustum::Right, {h, 0, h}}, {Frustum::Top, {h, -h, 0}}, {Frustum::Bottom, {h, h, 0}},
  };
  for (const Case& c : cases) {
    const xm::vec4 plane = frustum.GetPlane(c.plane);
    EXPECT_NEAR(glm::distance(xm::vec3(plane), c.normal), 0.0f, 1e-5f) << "plane " << c.plane;
  }
}

TEST_F(FrustumTest, SpheresAreCulledOnlyWhenWhollyBehindAPlane) {
  // The centre (15, 0, -20) lies 10 / sqrt(2) outside the right plane.
  const float outside = 10.0f / std::sqrt(2.0f);
  struct Case {
    const char* what;
    xm::vec3 centre;
    float radius;
    bool kept;
  };
  const Case cases[] = {
      {"inside", {15, 0, 0}, 1, true},
      {"behind the camera", {-5, 0, 0}, 1, false},
      {"beyond the right plane", {15, 0, -20}, outside - 0.01f, false},
      {"touching the right plane", {15, 0, -20}, outside + 0.01f, true},
      {"above the top plane", {15, 20, 0}, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(frustum.CheckSphere(c.radius, c.centre), c.kept) << c.what;
}

// With the game's near distance of 0.001 float rounding moves the far plane
// in by about a sixth; a near distance of 1 shows where it belongs.
TEST(Frustum, FarPlaneFollowsTheGivenDistanceNotTheProjection) {
  Frustum frustum;
  EXPECT_TRUE(frustum.CheckSphere(0, {1e6f, 0, 0}));  // never rebuilt: keeps everything
  frustum.Rebuild(kFar, xm::PerspectiveFovLH(glm::radians(60.0f), 1.0f, 1.0f, 100.0f), xm::Identity());
  EXPECT_NEAR(frustum.GetPlane(Frustum::Far).w, kFar, 1.0f);
  EXPECT_TRUE(frustum.CheckSphere(1, {0, 0, 500}));
  EXPECT_TRUE(frustum.CheckSphere(10, {0, 0, kFar + 5}));
  EXPECT_FALSE(frustum.CheckSphere(1, {0, 0, kFar + 5}));
}

}  // namespace
