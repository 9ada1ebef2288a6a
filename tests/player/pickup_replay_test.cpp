/*
 * Plays a seeded run of drops, damage and collection twice and demands identical records from
 * both. PlaySeeded rebuilds the player, seeds both generators, lays out the drops and then appends
 * one record per frame. The player and the lists belong to the fixture and keep the state of the
 * latest run until the next call clears them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "pickup_fixture.h"
#include "platform/random.h"

namespace {

// The defaulted comparison is exact, floats and particle positions included, so the smallest drift
// between runs counts as a difference.
struct FrameRecord {
  int32_t health;
  float damageBuffTime;
  float unlimitedAmmoTime;
  int32_t pistolReserve;
  std::size_t pickupsLeft;
  std::vector<glm::vec3> smokeParticles;  // positions after this frame's step
  bool operator==(const FrameRecord&) const = default;
};

class PickupReplayTest : public PickupFixture {
 protected:
  // A new game's player, seeded drops along the x axis, the player walking through them while
  // taking damage and firing off its reserve, and every burst stepped each
  // frame (the bursts draw from the picture's generator, seeded alike).
  std::vector<FrameRecord> PlaySeeded(unsigned seed) {
    ClearLists();
    // The old body has to leave the physics world before the assignment destroys its player.
    ReleasePlayer(physics, *player);
    player = SetUpPlayer(physics, device.get(), &engine);
    MovePlayerTo({0.0f, 1.0f, 0.0f});
    player->health = 200;
    std::srand(seed);
    platform::SeedPictureRand(seed);
    for (int i = 0; i < 60; ++i) {
      if (std::optional<PickupKind> drop = RollPickupDrop())
        SpawnPickup(pickups, *drop, {1.5f * static_cast<float>(i), 1.0f, 0.0f}, device.get());
    }
    std::vector<FrameRecord> frames;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 400; ++frame) {
      MovePlayerTo(player->body->position + glm::vec3(0.25f, 0.0f, 0.0f));
      player->Update(dt, device.get());
      player->TakeDamage(platform::Rand() % 3);
      // Update has just refilled the pistol in hand to 999, so a frame records 998, or 999 when an
      // ammo pickup is collected in it.
      player->weapons[0]->reserve -= 1;
      RunPass(dt);
      FrameRecord record{player->health, player->damageBuffTime, player->unlimitedAmmoTime,
                         player->weapons[0]->reserve, pickups.size(), {}};
      for (ParticleEmitter* burst : smokeEffects) {
        burst->StepBurst(context.get());
        for (int p = 0; p < burst->GetParticleCount(); ++p)
          record.smokeParticles.push_back(burst->GetParticles()[static_cast<std::size_t>(p)].position);
      }
      frames.push_back(std::move(record));
    }
    return frames;
  }
};

TEST_F(PickupReplayTest, ASeededRunReplaysFrameForFrame) {
  const std::vector<FrameRecord> first = PlaySeeded(77);
  // Has to come before the second run, which clears the bursts counted here.
  ASSERT_GE(smokeEffects.size(), 3u) << "the walk must collect several pickups to replay anything";
  const std::vector<FrameRecord> second = PlaySeeded(77);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t frame = 0; frame < first.size(); ++frame) ASSERT_TRUE(first[frame] == second[frame]) << frame;
  EXPECT_FALSE(first == PlaySeeded(78)) << "another seed drops other pickups";
}

}  // namespace
