// The packed, depth-sorted slot arrays every emitter keeps: which records a
// removal pass takes out and where an insertion puts a new record.
#include <gtest/gtest.h>

#include <vector>

#include "effects/particle_records.h"
#include "effects/particle_slots.h"

namespace {

// A live particle tagged with an id in position.x.
Particle Live(int id, float life, float z = 0.0f) {
  Particle particle;
  particle.position = {static_cast<float>(id), 0.0f, z};
  particle.life = life;
  particle.alive = true;
  return particle;
}

std::vector<int> LiveIds(const std::vector<Particle>& slots) {
  std::vector<int> ids;
  for (const Particle& particle : slots)
    if (particle.alive) ids.push_back(static_cast<int>(particle.position.x));
  return ids;
}

TEST(ParticleSlots, RemovalClosesGapsAndLeavesTheMovedRecordForTheNextPass) {
  std::vector<Particle> slots = {Live(0, 5), Live(1, 0), Live(2, 0), Live(3, 3), Live(4, -1), {}};
  int count = 5;
  RemoveExpired(slots, count);
  // 2 moved into 1's slot and was not looked at again; 4 was.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(LiveIds(slots), (std::vector<int>{0, 2, 3}));
  RemoveExpired(slots, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(LiveIds(slots), (std::vector<int>{0, 3}));
}

TEST(ParticleSlots, RemovalOfTheLastSlotEmptiesIt) {
  std::vector<Particle> slots = {Live(0, 2), Live(1, 0)};
  int count = 2;
  RemoveExpired(slots, count);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(slots[1].alive);
}

TEST(ParticleSlots, InsertionKeepsTheLargestZFirstAndEqualZInArrivalOrder) {
  std::vector<Particle> slots(6);
  int count = 0;
  for (const Particle& particle : {Live(0, 1, 1.0f), Live(1, 1, 3.0f), Live(2, 1, 2.0f), Live(3, 1, 3.0f)})
    InsertByDepth(slots, count, particle);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(LiveIds(slots), (std::vector<int>{1, 3, 2, 0}));
}

TEST(ParticleSlots, AFullArrayTakesNothing) {
  std::vector<Particle> slots = {Live(0, 1, 1.0f), Live(1, 1, 0.0f)};
  int count = 2;
  InsertByDepth(slots, count, Live(2, 1, 5.0f));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(LiveIds(slots), (std::vector<int>{0, 1}));
}

}  // namespace
