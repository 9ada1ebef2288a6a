// The enemies near a point, found on a grid of square cells over x and z
// instead of by a walk over every enemy. Cells are a 1024th wider than the
// reach the grid is built for, so two enemies within reach lie in one cell
// or in cells side by side whatever the rounding of their coordinates; a
// look-up visits the 3 x 3 cells around the point and the caller measures
// the distances.
//
// Built from the enemies' positions as they are at Build; robots move only
// up and down within a spawner frame, which the grid does not look at.
// Visited values are indices into the list the grid was built from, valid
// until that list changes. An enemy whose x or z is not finite is in no
// cell: it is near nothing, as no distance to it is below the reach.
#pragma once

#include <cstdint>
#include <vector>
#include <glm/glm.hpp>

class Enemy;

class NeighbourGrid {
 public:
  void Build(const std::vector<Enemy*>& enemies, float reach);
  // Calls visit(index) for every enemy in the cells around point, in no
  // particular order; nothing for a point whose x or z is not finite.
  template <class Visit>
  void ForEachAround(const glm::vec3& point, Visit&& visit) const {
    std::int64_t x = 0, z = 0;
    if (!CellOf(point, x, z)) return;
    for (std::int64_t column = x - 1; column <= x + 1; ++column)
      for (auto entry = FirstAtOrAfter(Key(column, z - 1)); entry != entries.end() && entry->key <= Key(column, z + 1);
           ++entry)
        visit(entry->index);
  }

 private:
  struct Entry {
    std::int64_t key;
    std::uint32_t index;
  };
  bool CellOf(const glm::vec3& point, std::int64_t& x, std::int64_t& z) const;
  static std::int64_t Key(std::int64_t x, std::int64_t z);
  std::vector<Entry>::const_iterator FirstAtOrAfter(std::int64_t key) const;

  double cellSize = 1.0;
  std::vector<Entry> entries;  // sorted by key
};
