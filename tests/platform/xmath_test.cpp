/*
 * Pins the conventions of the xm matrix helpers, in some tests by comparing whole matrices with
 * hand-written elements and in others by sending a point through a matrix and checking where it
 * lands.
 */
#include <gtest/gtest.h>

#include "platform/xmath.h"

// Reference values are the row-vector matrices of the game's convention,
// written out element by element (row r, column c).
namespace {

// The first index of a glm matrix selects a stored column, so the game's row r is held in glm's
// column r.
void ExpectMatrix(const glm::mat4& m, const float (&expected)[4][4]) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(m[r][c], expected[r][c], 1e-5f) << "row " << r << " column " << c;
}

TEST(XMath, TranslationSitsInTheLastRow) {
  ExpectMatrix(xm::Translation(1, 2, 3), {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 2, 3, 1}});
}

TEST(XMath, RotationYMatchesTheRowVectorForm) {
  const float c = std::cos(0.5f), s = std::sin(0.5f);
  ExpectMatrix(xm::RotationY(0.5f), {{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}});
  // Left-handed: a quarter turn about +Y takes +Z to +X.
  const glm::vec3 turned = xm::TransformNormal({0, 0, 1}, xm::RotationY(glm::half_pi<float>()));
  EXPECT_NEAR(turned.x, 1.0f, 1e-6f);
  EXPECT_NEAR(turned.z, 0.0f, 1e-6f);
}

TEST(XMath, MultiplyAppliesTheFirstMatrixFirst) {
  // Scaling first takes x from 1 to 2 and the move then gives 3; the other order would give (1 +
  // 1) * 2 = 4.
  const glm::mat4 scaleThenMove = xm::Multiply(xm::Scaling(2), xm::Translation(1, 0, 0));
  const glm::vec3 p = xm::TransformCoord({1, 1, 1}, scaleThenMove);
  EXPECT_FLOAT_EQ(p.x, 3.0f);
  EXPECT_FLOAT_EQ(p.y, 2.0f);
}

TEST(XMath, PerspectiveMapsNearAndFarToZeroAndOne) {
  const glm::mat4 projection = xm::PerspectiveFovLH(0.785398f, 16.0f / 9.0f, 0.001f, 10000.0f);
  EXPECT_NEAR(xm::TransformCoord({0, 0, 0.001f}, projection).z, 0.0f, 1e-4f);
  // Holds only after the division by w: before it, z and w are both about 10000 here.
  EXPECT_NEAR(xm::TransformCoord({0, 0, 10000.0f}, projection).z, 1.0f, 1e-4f);
}

TEST(XMath, LookAtPutsTheFocusOnThePositiveViewAxis) {
  const glm::mat4 view = xm::LookAtLH({0, 3, -10}, {0, 3, 0}, {0, 1, 0});
  const glm::vec3 focus = xm::TransformCoord({0, 3, 0}, view);
  EXPECT_NEAR(focus.x, 0.0f, 1e-5f);
  EXPECT_NEAR(focus.y, 0.0f, 1e-5f);
  EXPECT_NEAR(focus.z, 10.0f, 1e-5f);
}

TEST(XMath, OrthographicMapsPixelsToClipSpace) {
  const glm::mat4 ortho = xm::OrthographicLH(1920, 1080, 0.001f, 10000.0f);
  // The origin is the centre of the picture, so x = 960 gives 960 * 2 / 1920 = 1.
  const glm::vec3 corner = xm::TransformCoord({960, 540, 0.001f}, ortho);
  EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
  EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
}

}  // namespace
