// The fixed slot arrays of the emitters: live records packed at the front,
// sorted by z, largest first (the farthest is drawn first). Records move by
// copying; nothing is allocated after the array is sized.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// One pass over every slot: a live record whose life has run out leaves, and
// the records after it move down one slot. The pass goes on at the next
// index, so the record that just moved into the freed slot waits for the
// next step (and keeps moving and being drawn until then).
template <class Record>
void RemoveExpired(std::vector<Record>& slots, int& count) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i].alive || slots[i].life > 0.0f) continue;
    std::copy(slots.begin() + static_cast<std::ptrdiff_t>(i) + 1, slots.end(),
              slots.begin() + static_cast<std::ptrdiff_t>(i));
    slots.back() = Record{};
    --count;
  }
}

// Inserts before the first slot that is empty or holds a smaller z, moving
// the live records from there up one slot. A full array takes nothing.
template <class Record>
void InsertByDepth(std::vector<Record>& slots, int& count, const Record& record) {
  const std::size_t live = static_cast<std::size_t>(count);
  if (live >= slots.size()) return;
  std::size_t at = 0;
  while (slots[at].alive && !(slots[at].position.z < record.position.z)) ++at;
  std::copy_backward(slots.begin() + static_cast<std::ptrdiff_t>(at), slots.begin() + static_cast<std::ptrdiff_t>(live),
                     slots.begin() + static_cast<std::ptrdiff_t>(live) + 1);
  slots[at] = record;
  ++count;
}
