/*
 * Checks what one pass over the pickup list does to the player, to that list and to the list of
 * smoke bursts. A test sets the player's fields, spawns pickups at offsets from the body, runs the
 * pass and reads back the results. The cases inside one test share the same player and lists, so
 * the loops clear the lists before they spawn again. A pickup whose countdown has run out goes
 * without effect, even within reach.
 */
#include <gtest/gtest.h>

#include <string>

#include "pickup_fixture.h"
#include "player/weapon.h"

namespace {

using PickupPassTest = PickupFixture;

// The player stands at (0, 1, 0): its hurt box spans x and z in [-1, 1] and
// y in [2, 4]. Offsets are from the player's body position.
struct ReachCase {
  std::string name;
  glm::vec3 offset;
  bool collected;
};

TEST_F(PickupPassTest, ReachNeedsTheDistanceGateAndTheSphereInsideTheHurtBox) {
  // Along (1, 3, 1) the sphere still reaches into the box 5.1 units out, so
  // only the distance gate decides there.
  const glm::vec3 towardsBoxCorner = glm::normalize(glm::vec3(1.0f, 3.0f, 1.0f));
  // The box centre is 2 above the body, so (2.9, 2, 0) leaves a gap of 1.9 along x, while (3, 2,
  // 0) leaves exactly 2, and merely touching does not count. The 5.1 case sits at about (1.54,
  // 4.61, 1.54), 1.78 from the box. On the ground 3 away, gaps of 2 in y and 2 in z make 2.83, too
  // far although the distance gate lets it through.
  const ReachCase cases[] = {
      {"on the player", {0.0f, 0.0f, 0.0f}, true},
      {"sphere 1.9 from the box side", {2.9f, 2.0f, 0.0f}, true},
      {"sphere exactly 2 from the box side", {3.0f, 2.0f, 0.0f}, false},
      {"4.95 away, sphere in the box", towardsBoxCorner * 4.95f, true},
      {"5.1 away, sphere in the box", towardsBoxCorner * 5.1f, false},
      {"on the ground 3 away", {0.0f, -1.0f, 3.0f}, false},
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearLists();
    // 300 lies far enough below the maximum of 500 for the full gain of 100 to show.
    player->health = 300;
    SpawnNearPlayer(PickupKind::Health, c.offset);
    RunPass();
    EXPECT_EQ(player->health, c.collected ? 400 : 300);
    EXPECT_EQ(pickups.size(), c.collected ? 0u : 1u);
    EXPECT_EQ(smokeEffects.size(), c.collected ? 1u : 0u);
  }
}

TEST_F(PickupPassTest, HealthRisesByOneHundredUpToTheMaximum) {
  // 450 gains just 50 before the cap. At 500 both pickups are still used up for nothing: full
  // health does not refuse a pickup.
  const struct {
    int32_t before;
    int pickupsTaken;
    int32_t after;
  } cases[] = {{300, 1, 400}, {450, 1, 500}, {500, 2, 500}, {250, 2, 450}, {1, 3, 301}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " + " << c.pickupsTaken << " pickups");
    ClearLists();
    player->health = c.before;
    for (int i = 0; i < c.pickupsTaken; ++i) SpawnNearPlayer(PickupKind::Health);
    RunPass();
    EXPECT_EQ(player->health, c.after);
    EXPECT_TRUE(pickups.empty()) << "every pickup on the spot is collected in the same pass";
  }
}

TEST_F(PickupPassTest, BuffPickupsRestartTheirTimersInsteadOfAddingUp) {
  // Nonzero starts tell a restart from a sum, which would give 35 and 23.
  player->damageBuffTime = 5.0f;
  player->unlimitedAmmoTime = 3.0f;
  SpawnNearPlayer(PickupKind::Damage);
  SpawnNearPlayer(PickupKind::UnlimitedAmmo);
  RunPass();
  EXPECT_FLOAT_EQ(player->damageBuffTime, 30.0f);
  EXPECT_TRUE(player->unlimitedAmmo);
  EXPECT_FLOAT_EQ(player->unlimitedAmmoTime, 20.0f);

  // A second damage pickup while the boost runs: back to 30, never 60.
  SpawnNearPlayer(PickupKind::Damage);
  RunPass();
  EXPECT_FLOAT_EQ(player->damageBuffTime, 30.0f);
}

TEST_F(PickupPassTest, AmmoFillsEveryCarriedGunToItsCurrentMaxReserve) {
  player->weapons.push_back(CreateWeapon(WeaponKind::SubMachineGun, nullptr));
  player->weapons.push_back(CreateWeapon(WeaponKind::MachineGun, nullptr));
  // Setup puts the pistol in slot 0, so the two pushed guns take slots 1 and 2.
  Weapon& pistol = *player->weapons[0];
  Weapon& subMachineGun = *player->weapons[1];
  Weapon& machineGun = *player->weapons[2];
  pistol.reserve = 12;
  subMachineGun.reserve = 0;
  subMachineGun.maxReserve = 500;  // raised by the shop
  subMachineGun.magazine = 7;
  // One round short of its limit of 400, so a fixed amount added without a cap would overshoot.
  machineGun.reserve = 399;
  SpawnNearPlayer(PickupKind::Ammo);
  RunPass();
  EXPECT_EQ(pistol.reserve, 999);
  EXPECT_EQ(subMachineGun.reserve, 500);
  EXPECT_EQ(machineGun.reserve, 400);
  EXPECT_EQ(subMachineGun.magazine, 7) << "the magazine is left to the next reload";
}

TEST_F(PickupPassTest, CollectionPlaysTheKindsSoundAndBurstsInTheKindsColour) {
  const struct {
    PickupKind kind;
    PlayerSound sound;
    glm::vec3 color;
  } cases[] = {
      {PickupKind::Health, PlayerSound::HealthPickup, {0.0f, 1.0f, 0.0f}},
      {PickupKind::Damage, PlayerSound::DamageBoostStart, {1.0f, 0.65f, 0.0f}},
      {PickupKind::UnlimitedAmmo, PlayerSound::UnlimitedAmmoStart, {0.0f, 0.0f, 1.0f}},
      {PickupKind::Ammo, PlayerSound::MaxAmmo, {1.0f, 0.0f, 1.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    ClearLists();
    platform::SoundEffectInstance* sound = player->sounds->Instance(c.sound);
    ASSERT_NE(sound, nullptr);
    // Stopped first, so that a playing state after the pass can come from this collection alone.
    sound->Stop(true);
    // The position is copied before the pass, because collection removes the pickup.
    const glm::vec3 where = SpawnNearPlayer(c.kind, {0.5f, 0.0f, 0.0f}).body->position;
    RunPass();
    EXPECT_EQ(sound->GetState(), platform::SoundState::Playing);

    ASSERT_EQ(smokeEffects.size(), 1u);
    ParticleEmitter& burst = *smokeEffects[0];
    EXPECT_EQ(burst.GetPosition(), where);
    EXPECT_NE(burst.GetTexture(), nullptr) << "the smoke texture is loaded";
    burst.StepBurst(context.get());
    burst.StepBurst(context.get());  // a burst emits on its second step
    // An assertion rather than an expectation, since the next line reads particle 0.
    ASSERT_EQ(burst.GetParticleCount(), 25);
    EXPECT_EQ(burst.GetParticles()[0].color, c.color);
  }
}

TEST_F(PickupPassTest, AnExpiringPickupGoesEvenWhenThePlayerStandsOnIt) {
  player->health = 300;
  // The step of 0.02 takes the countdown below zero in the same pass that would otherwise collect
  // it.
  SpawnNearPlayer(PickupKind::Health).countdown = 0.01f;
  RunPass(0.02f);
  EXPECT_TRUE(pickups.empty());
  EXPECT_EQ(player->health, 300);
  EXPECT_TRUE(smokeEffects.empty());
}

TEST_F(PickupPassTest, AnUntouchedPickupLivesThirtySeconds) {
  SpawnNearPlayer(PickupKind::Ammo, {20.0f, 0.0f, 0.0f});
  const float dt = 0.1f;
  // 295 steps make 29.5 s and ten more make 30.5 s. The half second on either side of 30 absorbs
  // the rounding of repeated 0.1 steps.
  for (int frame = 0; frame < 295; ++frame) RunPass(dt);
  EXPECT_EQ(pickups.size(), 1u) << "gone before 29.5 s";
  for (int frame = 0; frame < 10; ++frame) RunPass(dt);
  EXPECT_TRUE(pickups.empty()) << "still there after 30.5 s";
}

TEST_F(PickupPassTest, RemovalKeepsTheOrderOfTheRest) {
  Pickup& far = SpawnNearPlayer(PickupKind::Damage, {30.0f, 0.0f, 0.0f});
  // This one expires and the next is collected, so one pass removes two neighbours from the middle
  // of the list for different reasons.
  SpawnNearPlayer(PickupKind::Health).countdown = 0.001f;
  SpawnNearPlayer(PickupKind::Ammo);
  Pickup& farther = SpawnNearPlayer(PickupKind::Health, {40.0f, 0.0f, 0.0f});
  RunPass();
  ASSERT_EQ(pickups.size(), 2u);
  EXPECT_EQ(pickups[0], &far);
  EXPECT_EQ(pickups[1], &farther);
  EXPECT_EQ(smokeEffects.size(), 1u) << "only the collected one bursts";
}

TEST_F(PickupPassTest, PickupsStayOutOfThePhysicsWorld) {
  Pickup& pickup = SpawnNearPlayer(PickupKind::Health, {10.0f, 3.0f, 0.0f});
  const glm::vec3 where = pickup.body->position;
  for (int step = 0; step < 30; ++step) physics.Step(1.0f / 60.0f);
  EXPECT_FALSE(physics.Holds(pickup.body.get()));
  EXPECT_EQ(pickup.body->position, where) << "gravity must not pull a floating pickup down";

  // Standing 2 below puts the pickup at the centre of the hurt box, so it is collected although
  // physics does not know it.
  MovePlayerTo(where - glm::vec3(0.0f, 2.0f, 0.0f));
  RunPass();
  EXPECT_TRUE(pickups.empty());
  EXPECT_TRUE(physics.Holds(player->body.get())) << "the player's body stays registered";
}

}  // namespace
