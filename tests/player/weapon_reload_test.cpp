#include <gtest/gtest.h>

#include "weapon_fixture.h"

namespace {

using WeaponReload = WeaponFixture;

struct ReloadCase {
  const char* name;
  WeaponKind kind;
  int32_t magazine, reserve;
  bool pressR;  // otherwise the empty magazine asks by itself
  float dt;
  int framesToFinish;  // frames until the reload has completed
  int32_t magazineAfter, reserveAfter;
};

class ReloadTable : public WeaponFixture, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadTable, FillsTheMagazineFromTheReserveAfterTheReloadTime) {
  const ReloadCase& c = GetParam();
  Weapon& gun = Hold(c.kind);
  gun.magazine = c.magazine;
  gun.reserve = c.reserve;
  keys[82] = c.pressR ? 1 : 0;
  for (int frame = 1; frame < c.framesToFinish; ++frame) {
    Frame(ReadWeaponControls(keys.data(), {}, {}, {}, {}), c.dt);
    EXPECT_EQ(keys[82], 0);
    ASSERT_TRUE(gun.reloading) << "frame " << frame;
    EXPECT_EQ(gun.magazine, c.magazine);
  }
  Frame({}, c.dt);
  EXPECT_FALSE(gun.reloading);
  EXPECT_EQ(gun.magazine, c.magazineAfter);
  EXPECT_EQ(gun.reserve, c.reserveAfter);
  EXPECT_EQ(gun.currentClip, gun.clips[kWeaponIdleClip].get());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReloadTable,
    ::testing::Values(
        // 2.16 s in 0.1 s frames: still running after 21, done in the 22nd.
        ReloadCase{"ReserveShorterThanTheGap", WeaponKind::SubMachineGun, 10, 20, true, 0.1f, 22, 30, 0},
        ReloadCase{"ReserveLeftOver", WeaponKind::SubMachineGun, 5, 350, true, 0.1f, 22, 30, 325},
        ReloadCase{"EmptyMachineGunReloadsByItself", WeaponKind::MachineGun, 0, 400, false, 0.1f, 22, 25, 375},
        ReloadCase{"FewRoundsLeftInReserve", WeaponKind::MachineGun, 0, 7, false, 0.1f, 22, 7, 0},
        // 1.2 s in 0.25 s frames; the pistol's reserve is kept at 999.
        ReloadCase{"Pistol", WeaponKind::Pistol, 3, 999, true, 0.25f, 5, 15, 999}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WeaponReload, StartShowsTheReloadClipsAndPlaysOnlyWhenThereIsRoomAndReserve) {
  Weapon& gun = Hold(WeaponKind::SubMachineGun);
  keys[82] = 1;
  RunWeaponActions(*player, {.reload = true}, Targets(), keys.data());
  EXPECT_FALSE(gun.reloading);  // a full magazine ignores R
  EXPECT_FALSE(player->actionClipPlaying);
  EXPECT_EQ(keys[82], 0);  // but the key is used up

  gun.magazine = 0;
  gun.reserve = 0;
  RunWeaponActions(*player, {}, Targets(), keys.data());
  EXPECT_FALSE(gun.reloading);

  gun.reserve = 100;
  RunWeaponActions(*player, {}, Targets(), keys.data());
  ASSERT_TRUE(gun.reloading);
  EXPECT_EQ(gun.reloadTimer, gun.reloadTime);
  EXPECT_EQ(player->upperClip, player->ClipAt(player_clips::SubMachineGunReload));
  EXPECT_EQ(gun.currentClip, gun.clips[kWeaponReloadClip].get());

  Frame({}, 1.0f);
  RunWeaponActions(*player, {.reload = true}, Targets(), keys.data());
  EXPECT_FLOAT_EQ(gun.reloadTimer, gun.reloadTime - 1.0f);  // a running reload is not restarted
}

TEST_F(WeaponReload, NoShotWhileReloading) {
  Weapon& gun = Hold(WeaponKind::MachineGun);
  gun.magazine = 10;
  RunWeaponActions(*player, {.reload = true}, Targets(), keys.data());
  player->actionClipPlaying = false;  // even once the reload clip is over
  EXPECT_EQ(Fire(*player, {.fireHeld = true}, Targets()), nullptr);
  EXPECT_EQ(gun.magazine, 10);
}

}  // namespace
