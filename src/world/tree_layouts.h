// The three fixed tree layouts of the arena: where each of the eight trees
// stands (x, z in world units; trees stand on the floor, y = 0).
#pragma once

#include <array>
#include <cstddef>

constexpr std::size_t kTreeCount = 8;
constexpr std::size_t kTreeLayoutCount = 3;

struct TreeSpot {
  float x;
  float z;
};

using TreeLayout = std::array<TreeSpot, kTreeCount>;

extern const std::array<TreeLayout, kTreeLayoutCount> treeLayouts;
