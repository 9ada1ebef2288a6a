/*
 * Checks the state a player is in after setup, after release and when merely constructed, together
 * with weapon selection and action clips. Most tests use the fixture, which sets the player up
 * without a device and releases it at the end. The default values and the gold count need no setup
 * and use a bare Player. The model test brings a real device and its own physics world, so it also
 * releases the player itself.
 */
#include <gtest/gtest.h>

#include "common/gpu_test_device.h"
#include "player_fixture.h"

namespace {

using PlayerSetUp = PlayerFixture;

TEST_F(PlayerSetUp, LoadsEveryClipSlotInTableOrder) {
  ASSERT_EQ(player->clips.size(), player_clips::Count);
  for (std::size_t slot = 0; slot < player_clips::Count; ++slot) {
    SCOPED_TRACE(kPlayerClipFiles[slot]);
    ASSERT_NE(player->clips[slot], nullptr);
    EXPECT_FALSE(player->clips[slot]->Keyframes().empty()) << player->clips[slot]->LoadError();
    // Two clips are blended joint by joint, so the slots must agree on the number of joints.
    EXPECT_EQ(player->clips[slot]->JointCount(), player->clips[0]->JointCount());
  }
  // Slot order matters: the direction codes and the weapon table index it.
  EXPECT_STREQ(kPlayerClipFiles[player_clips::WalkForward], "Assets/Cyborg_Walk_Forward.anim");
  EXPECT_STREQ(kPlayerClipFiles[player_clips::MachineGunIdle], "Assets/MG_idle.anim");
  EXPECT_STREQ(kPlayerClipFiles[player_clips::SubMachineGunIdle], "Assets/SMG_Idle.anim");
  EXPECT_EQ(player->upperClip, player->clips[0].get());
  // Setup chooses no walk clip; a test that needs one has to call SetWalkClip first.
  EXPECT_EQ(player->walkClip, nullptr);
}

TEST_F(PlayerSetUp, BodyPistolDecoyAndPhysicsRegistration) {
  const RigidbodyVolume& body = *player->body;
  EXPECT_EQ(body.kind, BodyKind::Box);
  EXPECT_EQ(body.position, glm::vec3(0, 1, 0));
  EXPECT_EQ(body.box.center, glm::vec3(0, 1, 0));
  EXPECT_EQ(body.box.halfExtents, glm::vec3(1));
  EXPECT_EQ(body.mass, 5.0f);
  EXPECT_TRUE(physics.Holds(&body));

  ASSERT_EQ(player->weapons.size(), 1u);
  const Weapon& pistol = *player->weapons[0];
  // The current weapon is a plain pointer to an entry of the weapons list, which owns the gun.
  EXPECT_EQ(player->currentWeapon, &pistol);
  EXPECT_EQ(pistol.kind, WeaponKind::Pistol);
  EXPECT_EQ(pistol.magazine, 15);
  EXPECT_EQ(pistol.magazineSize, 15);
  EXPECT_EQ(pistol.reserve, 999);
  EXPECT_EQ(pistol.maxReserve, 999);
  EXPECT_FLOAT_EQ(pistol.reloadTime, 1.2f);
  EXPECT_FLOAT_EQ(pistol.damage, 10.0f);
  ASSERT_EQ(pistol.clips.size(), 4u);
  EXPECT_EQ(pistol.currentClip, pistol.clips[kWeaponIdleClip].get());
  EXPECT_FALSE(pistol.clips[kWeaponIdleClip]->Keyframes().empty());

  ASSERT_NE(player->decoy, nullptr);
  ASSERT_EQ(player->decoy->clips.size(), 1u);
  EXPECT_EQ(player->decoy->currentClip, player->decoy->clips[0].get());
}

TEST_F(PlayerSetUp, ReleaseUnregistersTheBodyAndFreesEverything) {
  // Taken before the release, which empties the player's own pointer. Afterwards the test uses it
  // just as a key for the lookup and does not dereference it.
  const RigidbodyVolume* body = player->body.get();
  ReleasePlayer(physics, *player);
  EXPECT_FALSE(physics.Holds(body));
  EXPECT_EQ(player->body, nullptr);
  EXPECT_TRUE(player->weapons.empty());
  EXPECT_EQ(player->currentWeapon, nullptr);
  EXPECT_EQ(player->decoy, nullptr);
  EXPECT_EQ(player->upperClip, nullptr);
  // With the pointer empty, TearDown skips its own release, so the player is not released twice.
  player.reset();
}

TEST(PlayerFields, StartWithTheirInitialValues) {
  // Constructed without setup, so these values come from the type itself and not from loaded
  // content.
  const Player player;
  EXPECT_EQ(player.health, 500);
  EXPECT_EQ(player.maxHealth, 500);
  EXPECT_EQ(player.frozenTime, 5.0f);
  EXPECT_EQ(player.decoyTime, 15.0f);
  EXPECT_EQ(player.meleeDamage, 15.0f);
  EXPECT_TRUE(player.superAvailable);
  EXPECT_EQ(player.hurtBox.halfExtents, glm::vec3(1));
  EXPECT_EQ(player.listener->orientFront, glm::vec3(0, 0, -1));
  EXPECT_EQ(player.listener->orientTop, glm::vec3(0, 1, 0));
  for (bool flag : {player.inMud, player.webbed, player.unlimitedAmmo, player.frozen, player.poisoned,
                    player.burning, player.actionClipPlaying, player.weaponClipResetPending, player.decoyActive})
    EXPECT_FALSE(flag);
  for (int32_t counter : {player.points, player.gold, player.totalGoldEarned, player.currentWeaponNumber,
                          player.upperClipFamily, player.enemiesKilled, player.meleeKills})
    EXPECT_EQ(counter, 0);
  EXPECT_EQ(player.currentWeapon, nullptr);
}

TEST(PlayerFields, GoldEarnedCountsOnlyGains) {
  Player player;
  player.AddGold(40);
  player.AddGold(-25);
  player.AddGold(0);
  // 40 - 25 = 15 remain in hand, while the total keeps the 40 because spending does not reduce it.
  EXPECT_EQ(player.gold, 15);
  EXPECT_EQ(player.totalGoldEarned, 40);
}

TEST_F(PlayerSetUp, SelectWeaponIgnoresNumbersNotOwned) {
  player->weapons.push_back(CreateWeapon(WeaponKind::MachineGun, nullptr));
  player->SelectWeapon(1);
  EXPECT_EQ(player->currentWeapon, player->weapons[1].get());
  EXPECT_EQ(player->currentWeaponNumber, 1);
  // Two guns occupy numbers 0 and 1, so 2 is the first number past the end; the selection must
  // stay as it was.
  player->SelectWeapon(2);
  EXPECT_EQ(player->currentWeaponNumber, 1);
  EXPECT_EQ(player->currentWeapon->kind, WeaponKind::MachineGun);
}

TEST_F(PlayerSetUp, ActionClipsMarkTheGunResetOnlyForShotsAndMelee) {
  struct Case {
    std::size_t slot;
    bool resetPending;
  };
  // Slots 10, 13 and 16 are the shots of the three clip families and set the flag. Their
  // neighbours 9, 12 and 15 leave the gun's clip alone.
  for (const Case& c : {Case{9, false}, Case{10, true}, Case{12, false}, Case{13, true}, Case{15, false},
                        Case{16, true}, Case{17, true}, Case{18, true}, Case{19, true}}) {
    SCOPED_TRACE(c.slot);
    // Cleared for each case, otherwise a flag set by the case before would hide a missing or wrong
    // result.
    player->weaponClipResetPending = false;
    // From the second case on this is the preceding action clip, so the check holds for one action
    // interrupting another, not just for leaving the idle.
    AnimationClip* before = player->upperClip;
    player->PlayActionClip(c.slot);
    EXPECT_EQ(player->weaponClipResetPending, c.resetPending);
    EXPECT_TRUE(player->actionClipPlaying);
    EXPECT_EQ(player->previousUpperClip, before);
    EXPECT_EQ(player->upperClip, player->clips[c.slot].get());
  }
}

using PlayerGpuSetUp = GpuTestDevice;

TEST_F(PlayerGpuSetUp, LoadsTheCyborgAndPistolModels) {
  // This fixture supplies a device but no player, so the world is local and outlives the release
  // below.
  PhysicsWorld physics;
  auto player = SetUpPlayer(physics, device.get(), nullptr);
  EXPECT_TRUE(player->model->HasBuffers());
  EXPECT_TRUE(player->decoy->model->HasBuffers());
  EXPECT_TRUE(player->weapons[0]->model->HasBuffers());
  ReleasePlayer(physics, *player);
}

}  // namespace
