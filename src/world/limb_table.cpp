#include "world/limb_table.h"

namespace {

constexpr std::int32_t kNoLimb = -1;

std::int32_t LimbOf(const std::vector<std::int32_t>& parents, std::int32_t joint) {
  const auto count = static_cast<std::int32_t>(parents.size());
  // A chain is at most `count` joints long; a longer walk is a cycle.
  for (std::int32_t steps = 0; steps < count; ++steps) {
    const std::int32_t parent = parents[joint];
    if (parent < 0 || parent >= count) return kNoLimb;
    if (parent == 0) return joint;
    joint = parent;
  }
  return kNoLimb;
}

}  // namespace

std::vector<std::int32_t> BuildLimbTable(const std::vector<std::int32_t>& parents) {
  std::vector<std::int32_t> limbs(parents.size());
  for (std::size_t joint = 0; joint < parents.size(); ++joint)
    limbs[joint] = LimbOf(parents, static_cast<std::int32_t>(joint));
  return limbs;
}
