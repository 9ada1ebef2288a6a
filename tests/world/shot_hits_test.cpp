// Shots against a tree: its four lower spheres stop them, the wide crown does
// not, and a shot beyond the distance gate is not stopped this frame even
// when its sweep would reach the tree within a second.
#include <gtest/gtest.h>

#include <memory>

#include "common/case_names.h"
#include "world/shot_hits.h"
#include "world/tree.h"

namespace {

// A player bullet as fired: sphere body of radius 0.4 kept at its position.
std::unique_ptr<GameObject> Shot(const glm::vec3& position, const glm::vec3& velocity) {
  auto shot = std::make_unique<GameObject>();
  shot->body->position = position;
  shot->body->velocity = velocity;
  shot->AddHitSphere(position, 0.4f);
  return shot;
}

struct ShotCase {
  glm::vec3 offset;  // from the tree's foot
  glm::vec3 velocity;
  bool stopped;
  const char* what;
};
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.what; }

class TreeShotTest : public testing::TestWithParam<ShotCase> {};

TEST_P(TreeShotTest, LowerSpheresStopShots) {
  const glm::vec3 foot{-12.717f, 0.0f, 43.707f};
  std::unique_ptr<GameObject> tree(CreateTree(foot, nullptr));
  const auto shot = Shot(foot + GetParam().offset, GetParam().velocity);
  EXPECT_EQ(TreeStopsShot(*tree, *shot), GetParam().stopped) << GetParam().what;
  tree->Release();
  shot->Release();
}

constexpr glm::vec3 kAcross{100.0f, 0.0f, 0.0f};

INSTANTIATE_TEST_SUITE_P(
    Arena, TreeShotTest,
    testing::Values(ShotCase{{-3.3f, 1, 0}, kAcross, true, "base sphere (radius 3 at 1)"},
                    ShotCase{{0, 4, -1.3f}, {0, 0, 100}, true, "thin trunk sphere (radius 1 at 4)"},
                    ShotCase{{-2.3f, 7, 0}, kAcross, true, "sphere at 7"},
                    ShotCase{{0, 10, 3.3f}, {0, 0, -100}, true, "sphere at 10"},
                    ShotCase{{-3.0f, 16, 0}, kAcross, false, "inside the crown only"},
                    ShotCase{{-8.0f, 13, 0}, kAcross, false, "deep in the crown, beside its center"},
                    ShotCase{{-3.39f, 1, 0}, kAcross, true, "grazing the base sphere"},
                    ShotCase{{-5.0f, 1, 0}, kAcross, false, "a second away but beyond the gate"},
                    ShotCase{{-3.3f, 20, 0}, kAcross, false, "above the tree"}),
    CaseNameFromWhat());

TEST(ShotHitsTest, ReachesASphereOnlyThroughTheGateAndTheSweep) {
  const HitSphere barrel{2.3f, {0, 1, 0}};
  EXPECT_TRUE(ShotReachesSphere(*Shot({2.5f, 1, 0}, {-50, 0, 0}), barrel));
  EXPECT_TRUE(ShotReachesSphere(*Shot({2.5f, 1, 0}, {0, 0, 0}), barrel)) << "overlapping at rest";
  EXPECT_FALSE(ShotReachesSphere(*Shot({2.8f, 1, 0}, {-50, 0, 0}), barrel)) << "just beyond 2.3 + 0.4";
}

}  // namespace
