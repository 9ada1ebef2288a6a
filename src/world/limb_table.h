// The top-level limb of every joint of a skeleton: the child of joint 0 that
// the joint hangs from (a child of joint 0 is its own limb). The player's
// two-layer animation uses it to tell upper-body joints from legs.
#pragma once

#include <cstdint>
#include <vector>

// One entry per joint of `parents` (parent index per joint, -1 for a root):
// -1 for a root and for any joint whose chain reaches a root without passing
// joint 0, else the index of the limb. A parent index out of range or a cycle
// also gives -1 rather than an endless walk.
std::vector<std::int32_t> BuildLimbTable(const std::vector<std::int32_t>& parents);
