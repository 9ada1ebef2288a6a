// Shots against trees, barrels and the player's box over the path they flew
// in one step: its four lower spheres stop them, the wide crown does not,
// and a shot that stepped over a target this step still reaches it.
#include <gtest/gtest.h>

#include <memory>

#include "common/case_names.h"
#include "world/shot_hits.h"
#include "world/tree.h"

namespace {

struct ShotCase {
  glm::vec3 offset;  // where the step began, from the target
  glm::vec3 travel;  // the step's whole travel
  bool reached;
  const char* what;
};
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.what; }

// A player bullet's path: radius 0.4.
ShotPath PathFrom(const glm::vec3& at, const ShotCase& c) { return {at + c.offset, at + c.offset + c.travel, 0.4f}; }

class TreeShotTest : public testing::TestWithParam<ShotCase> {};

TEST_P(TreeShotTest, LowerSpheresStopShots) {
  const glm::vec3 foot{-12.717f, 0.0f, 43.707f};
  std::unique_ptr<GameObject> tree(CreateTree(foot, nullptr));
  EXPECT_EQ(TreeStopsShot(*tree, PathFrom(foot, GetParam())), GetParam().reached) << GetParam().what;
  tree->Release();
}

constexpr glm::vec3 kStep{5.0f, 0.0f, 0.0f};  // 300 units a second for 1/60 s

INSTANTIATE_TEST_SUITE_P(
    Arena, TreeShotTest,
    testing::Values(ShotCase{{-3.3f, 1, 0}, kStep, true, "base sphere (radius 3 at 1)"},
                    ShotCase{{0, 4, -1.3f}, {0, 0, 5}, true, "thin trunk sphere (radius 1 at 4)"},
                    ShotCase{{-2.3f, 7, 0}, kStep, true, "sphere at 7"},
                    ShotCase{{0, 10, 3.3f}, {0, 0, -5}, true, "sphere at 10"},
                    ShotCase{{-3.0f, 16, 0}, kStep, false, "inside the crown only"},
                    ShotCase{{-8.0f, 13, 0}, kStep, false, "deep in the crown, beside its center"},
                    ShotCase{{-3.39f, 1, 0}, kStep, true, "grazing the base sphere"},
                    ShotCase{{-8.5f, 1, 0}, kStep, false, "the step ends short of the base sphere"},
                    ShotCase{{-20.0f, 1, 0}, {40, 0, 0}, true, "a long step over the whole trunk"},
                    ShotCase{{3.5f, 1, 0}, kStep, false, "flying away beyond the base"},
                    ShotCase{{-3.3f, 20, 0}, kStep, false, "above the tree"}),
    CaseNameFromWhat());

class BarrelShotTest : public testing::TestWithParam<ShotCase> {};

// A barrel's sphere: radius 2.3, so a bullet's centre reaches it at 2.7.
TEST_P(BarrelShotTest, ThePathReachesTheSphereAnywhereAlongIt) {
  const HitSphere barrel{2.3f, {0, 1, 0}};
  EXPECT_EQ(PathReachesSphere(PathFrom(barrel.center, GetParam()), barrel), GetParam().reached) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Arena, BarrelShotTest,
    testing::Values(ShotCase{{10, 0, 0}, {-20, 0, 0}, true, "stepped right over it"},
                    ShotCase{{10, 0, 0}, {-7.4f, 0, 0}, true, "the step ends just inside"},
                    ShotCase{{10, 0, 0}, {-7.0f, 0, 0}, false, "the step ends just short"},
                    ShotCase{{2.5f, 0, 0}, {0, 0, 0}, true, "launched overlapping it"},
                    ShotCase{{2.8f, 0, 0}, {0, 0, 0}, false, "launched just beyond 2.3 + 0.4"},
                    ShotCase{{-2.0f, 0, 0}, {-5, 0, 0}, true, "leaving from inside"},
                    ShotCase{{10, 3, 0}, {-20, 0, 0}, false, "passing above it"}),
    CaseNameFromWhat());

TEST(ShotHits, TheDistanceIsThatOfTheFirstContactAlongThePath) {
  const HitSphere barrel{2.3f, {0, 1, 0}};
  float distance = -1.0f;
  ASSERT_TRUE(PathReachesSphere({{10, 1, 0}, {-10, 1, 0}, 0.4f}, barrel, distance));
  EXPECT_NEAR(distance, 7.3f, 1e-5f);
  ASSERT_TRUE(PathReachesSphere({{1, 1, 0}, {-10, 1, 0}, 0.4f}, barrel, distance));
  EXPECT_EQ(distance, 0.0f) << "touching where the step began";
}

class PlayerBoxShotTest : public testing::TestWithParam<ShotCase> {};

// The player's hurt box: half extents 0.5, 1, 0.5 around (0, 1, 0); a boss
// gun shot flies about 3.3 units a step.
TEST_P(PlayerBoxShotTest, ThePathReachesTheBoxAnywhereAlongIt) {
  const AlignedBox hurtBox{{0, 1, 0}, {0.5f, 1, 0.5f}};
  EXPECT_EQ(PathReachesBox(PathFrom(hurtBox.center, GetParam()), hurtBox), GetParam().reached) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Arena, PlayerBoxShotTest,
    testing::Values(ShotCase{{1.7f, 0.5f, 0}, {-3.4f, 0, 0}, true, "both ends clear, the middle through the box"},
                    ShotCase{{5, 0.5f, 0}, {-4.2f, 0, 0}, true, "ending just inside the face"},
                    ShotCase{{5, 0.5f, 0}, {-4.0f, 0, 0}, false, "ending just short of it"},
                    ShotCase{{0.2f, 0, 0.1f}, {0, 0, 0}, true, "launched inside"},
                    ShotCase{{1.5f, 2.0f, 0}, {-3.0f, 0, 0}, false, "passing over the head"},
                    ShotCase{{1.5f, 0, 1.0f}, {-3.0f, 0, 0}, false, "passing beside it"},
                    ShotCase{{0, 0, 5}, {0, 0, -10}, true, "from behind, straight through"}),
    CaseNameFromWhat());

}  // namespace
