/*
 * Checks what a freshly spawned pickup holds, how one update ages it, and which drop a given roll
 * produces. The spawn tests keep raw pointers in a local list, which owns the pickups until
 * ReleaseObjects empties it at the end. The drop tests first pin the plain mapping from roll to
 * kind, then replay a seeded generator to tie the random version to that mapping.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>

#include "platform/random.h"
#include "world/pickup.h"
#include "world/world_lists.h"

namespace {

TEST(PickupSpawnTest, EachKindFloatsWhereItDroppedWithItsOwnMeshAndThirtySeconds) {
  const std::array<PickupKind, 4> kinds{PickupKind::Health, PickupKind::Damage, PickupKind::UnlimitedAmmo,
                                        PickupKind::Ammo};
  std::vector<Pickup*> pickups;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // The drops stand at x = 0, 4, 8 and 12, so a pickup built at another one's position fails the
    // comparisons below.
    const glm::vec3 position(static_cast<float>(i) * 4.0f, 2.0f, -3.0f);
    Pickup& pickup = SpawnPickup(pickups, kinds[i], position, nullptr);
    SCOPED_TRACE(TraitsOf(kinds[i]).mesh);
    ASSERT_EQ(pickups.size(), i + 1);
    EXPECT_EQ(pickups.back(), &pickup) << "appended at the end";
    EXPECT_EQ(pickup.kind, kinds[i]);
    EXPECT_FLOAT_EQ(pickup.countdown, 30.0f);
    EXPECT_EQ(pickup.body->position, position);
    EXPECT_EQ(pickup.body->kind, BodyKind::None);
    // Ends the test on a wrong count, because the checks below index sphere 0.
    ASSERT_EQ(pickup.hitSpheres.size(), 1u);
    EXPECT_EQ(pickup.GetHitSphere(0).center, position);
    EXPECT_FLOAT_EQ(pickup.GetHitSphere(0).radius, 2.0f);
    EXPECT_FALSE(pickup.model->Vertices().empty()) << "the generated mesh is in the game directory";
  }
  EXPECT_NE(pickups[0]->model->Vertices().size(), pickups[3]->model->Vertices().size())
      << "health and ammunition pickups load different meshes";
  ReleaseObjects(pickups);
}

TEST(PickupSpawnTest, UpdateCountsTheLifetimeDownAndTurnsThePhase) {
  std::vector<Pickup*> pickups;
  Pickup& pickup = SpawnPickup(pickups, PickupKind::Damage, {1.0f, 1.0f, 1.0f}, nullptr);
  pickup.Update(0.5f);
  EXPECT_FLOAT_EQ(pickup.countdown, 29.5f);
  EXPECT_GT(pickup.phase, 0.0f) << "the renderer spins and bobs the model from the phase";
  EXPECT_EQ(pickup.body->position, glm::vec3(1.0f)) << "a pickup never moves itself";
  ReleaseObjects(pickups);
}

TEST(PickupDropTest, RollBandsGiveTheirKindAndTheRestNothing) {
  const struct {
    int roll;
    std::optional<PickupKind> drop;
  } cases[] = {
      {0, PickupKind::Ammo},           {5, PickupKind::Ammo},           {6, PickupKind::Health},
      {10, PickupKind::Health},        {11, PickupKind::UnlimitedAmmo}, {15, PickupKind::UnlimitedAmmo},
      {16, PickupKind::Damage},        {19, PickupKind::Damage},        {20, std::nullopt},
      {99, std::nullopt},              {-1, std::nullopt},              {100, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PickupForDropRoll(c.roll), c.drop) << "roll " << c.roll;

  // An empty optional is a valid key and sorts before the kinds, so rolls that drop nothing get
  // their own tally. The five tallies add up to 100.
  std::map<std::optional<PickupKind>, int> shares;
  for (int roll = 0; roll < 100; ++roll) ++shares[PickupForDropRoll(roll)];
  EXPECT_EQ(shares[PickupKind::Ammo], 6);
  EXPECT_EQ(shares[PickupKind::Health], 5);
  EXPECT_EQ(shares[PickupKind::UnlimitedAmmo], 5);
  EXPECT_EQ(shares[PickupKind::Damage], 4);
  EXPECT_EQ(shares[std::nullopt], 80);
}

TEST(PickupDropTest, ARollTakesExactlyOneDrawFromTheGamesGenerator) {
  std::srand(1234);
  std::vector<int> rolls;
  for (int i = 0; i < 200; ++i) rolls.push_back(platform::Rand() % 100);
  // Reseeding replays the recorded sequence. A call that took two draws, or none, would leave the
  // later rolls out of step with the recorded ones.
  std::srand(1234);
  for (int roll : rolls) ASSERT_EQ(RollPickupDrop(), PickupForDropRoll(roll));
}

}  // namespace
