// The limb table: which child of joint 0 each joint hangs from.
#include <gtest/gtest.h>

#include "common/case_names.h"
#include "world/limb_table.h"

namespace {

// Entry i of parents is the parent index of joint i, and entry i of limbs the child of joint 0
// that its chain passes through, or -1 if there is none.
struct LimbCase {
  std::vector<std::int32_t> parents;
  std::vector<std::int32_t> limbs;
  const char* what;
};
void PrintTo(const LimbCase& c, std::ostream* os) { *os << c.what; }

class LimbTableTest : public testing::TestWithParam<LimbCase> {};

TEST_P(LimbTableTest, MapsEveryJointToItsTopLevelLimb) {
  EXPECT_EQ(BuildLimbTable(GetParam().parents), GetParam().limbs) << GetParam().what;
}

// In the branching case joint 5 climbs to 4, then 3, whose parent is 0, so its limb is 3. Broken
// input must also end in -1: joints 1 and 2 in a loop, or parent 7 among three joints.
INSTANTIATE_TEST_SUITE_P(
    GameObject, LimbTableTest,
    testing::Values(
        LimbCase{{}, {}, "no joints"},
        LimbCase{{-1}, {-1}, "the root maps to -1"},
        // 0 root; 1 and 3 children of 0; 2 child of 1; 4 child of 3; 5 child of 4.
        LimbCase{{-1, 0, 1, 0, 3, 4}, {-1, 1, 1, 3, 3, 3}, "children are their own limb, descendants inherit"},
        LimbCase{{-1, 0, 1, 2, 3}, {-1, 1, 1, 1, 1}, "a long chain under one limb"},
        LimbCase{{3, 0, -1, 2}, {-1, 1, -1, -1}, "joint 0 need not be the root: a chain ending in a root is -1"},
        LimbCase{{-1, 2, 1}, {-1, -1, -1}, "a cycle ends the walk"},
        LimbCase{{-1, 7, -3}, {-1, -1, -1}, "parents out of range"}),
    CaseNameFromWhat());

}  // namespace
