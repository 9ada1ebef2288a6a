#include "enemies/neighbour_grid.h"

#include <algorithm>
#include <cmath>

#include "enemies/enemy.h"

namespace {

// Cell coordinates are clamped to this many cells either side of the
// origin (millions of units, far outside the arena): clamping merges far
// cells, which can only add candidates, never lose one.
constexpr double kFarthestCell = 1 << 20;
constexpr std::int64_t kKeyStride = std::int64_t{1} << 24;

std::int64_t CellCoordinate(float position, double cellSize) {
  return static_cast<std::int64_t>(std::clamp(std::floor(static_cast<double>(position) / cellSize), -kFarthestCell,
                                              kFarthestCell));
}

}  // namespace

void NeighbourGrid::Build(const std::vector<Enemy*>& enemies, float reach) {
  cellSize = static_cast<double>(reach) * (1.0 + 1.0 / 1024);
  entries.clear();
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    std::int64_t x = 0, z = 0;
    if (CellOf(enemies[i]->body->position, x, z)) entries.push_back({Key(x, z), static_cast<std::uint32_t>(i)});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

bool NeighbourGrid::CellOf(const glm::vec3& point, std::int64_t& x, std::int64_t& z) const {
  if (!std::isfinite(point.x) || !std::isfinite(point.z)) return false;
  x = CellCoordinate(point.x, cellSize);
  z = CellCoordinate(point.z, cellSize);
  return true;
}

// The cells of one column (one x) have consecutive keys in z order.
std::int64_t NeighbourGrid::Key(std::int64_t x, std::int64_t z) { return x * kKeyStride + z; }

std::vector<NeighbourGrid::Entry>::const_iterator NeighbourGrid::FirstAtOrAfter(std::int64_t key) const {
  return std::lower_bound(entries.begin(), entries.end(), key,
                          [](const Entry& entry, std::int64_t value) { return entry.key < value; });
}
