/*
 * Drives the player's Update in small steps and checks what it does with time: limits on health,
 * gold and position, damage ticks, effects that wear off, clips that finish and reloads that
 * complete. A test sets the fields or calls a setter, runs a number of steps and reads the fields
 * again. Timers are checked a little before and a little after their end, because repeated steps
 * of 0.1 do not add up exactly.
 */
#include <gtest/gtest.h>

#include "player_fixture.h"

namespace {

class PlayerUpdate : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // Setup leaves the walk clip null, and the freeze test reads its playback time.
    player->SetWalkClip(player_clips::WalkForward);
  }
  // Runs whole steps of dt; returns the health after each.
  std::vector<int32_t> Run(int steps, float dt) {
    std::vector<int32_t> healths;
    for (int i = 0; i < steps; ++i) {
      player->Update(dt, nullptr);
      healths.push_back(player->health);
    }
    return healths;
  }
};

TEST_F(PlayerUpdate, HealthStaysBetweenZeroAndMaxAndGoldAboveZero) {
  // 500 - 600 = -100: TakeDamage and AddGold may leave values out of range, and the next Update
  // brings them back.
  player->TakeDamage(600);
  player->AddGold(-10);
  EXPECT_EQ(player->health, -100);  // the game-over test sees it before the clamp
  player->Update(0.01f, nullptr);
  EXPECT_EQ(player->health, 0);
  EXPECT_EQ(player->gold, 0);
  player->health = 750;  // a pickup over the limit
  player->Update(0.01f, nullptr);
  EXPECT_EQ(player->health, 500);
}

TEST_F(PlayerUpdate, BodyBelowTheGroundIsPutBackAndTheHurtBoxFollows) {
  player->body->position = {3.0f, 0.2f, -2.0f};
  player->Update(0.01f, nullptr);
  EXPECT_EQ(player->body->position, glm::vec3(3.0f, 1.0f, -2.0f));
  // The hurt box centre is 2 above the corrected height of 1, so it has to be placed after the
  // body is put back.
  EXPECT_EQ(player->hurtBox.center, glm::vec3(3.0f, 3.0f, -2.0f));
  // By the second update the body has settled, so the check holds whether the listener is placed
  // before or after the correction.
  player->Update(0.01f, nullptr);
  EXPECT_EQ(player->listener->position, player->body->position);
}

// The walls' inner faces stand at +-56.356; the player's box is 1 wide on
// each side of its body. Pushed past a wall, at any height, the player is
// put back inside it.
TEST_F(PlayerUpdate, BodyBeyondAWallIsPutBackInsideAtAnyHeight) {
  struct Case {
    glm::vec3 from, to;
  };
  // The limit for the body is 56.356 - 1 = 55.356 on x and z separately, so a corner corrects both
  // at once. Height stays as it was, and a body already inside is not moved.
  const Case cases[] = {
      {{70.0f, 1.0f, 0.0f}, {55.356f, 1.0f, 0.0f}},         // through the +x wall
      {{-3.0f, 30.0f, -90.0f}, {-3.0f, 30.0f, -55.356f}},   // above the -z wall
      {{-60.0f, 22.0f, 58.0f}, {-55.356f, 22.0f, 55.356f}}, // over a corner
      {{55.0f, 1.0f, -55.0f}, {55.0f, 1.0f, -55.0f}},       // inside, against both walls
  };
  for (const Case& c : cases) {
    player->body->position = c.from;
    player->Update(0.01f, nullptr);
    EXPECT_NEAR(player->body->position.x, c.to.x, 1e-4f) << c.from.x << "," << c.from.z;
    EXPECT_EQ(player->body->position.y, c.to.y);
    EXPECT_NEAR(player->body->position.z, c.to.z, 1e-4f) << c.from.x << "," << c.from.z;
  }
}

TEST_F(PlayerUpdate, PoisonTicksSixTimesAndEndsAtTenSeconds) {
  player->SetPoisoned();
  // 110 steps make 11 s. Ticks of 3 come at 1.5, 3, 4.5, 6, 7.5 and 9 s; a seventh would fall at
  // 10.5 s, after the poison has ended.
  const std::vector<int32_t> healths = Run(110, 0.1f);
  // 0.1 s steps: ticks land on the 15th, 30th, ... step, up to 9 s.
  EXPECT_EQ(healths[13], 500);
  EXPECT_EQ(healths[14], 497);
  EXPECT_EQ(healths.back(), 500 - 6 * 3);
  EXPECT_FALSE(player->poisoned);
  EXPECT_EQ(player->poisonTick, 0.0f);
  EXPECT_EQ(player->poisonDuration, 0.0f);
}

TEST_F(PlayerUpdate, BurningAndPoisonAddUp) {
  player->SetPoisoned();
  player->SetBurning();
  Run(15, 0.1f);
  // After 1.5 s both effects have ticked once: 500 - 3 - 3 = 494.
  EXPECT_EQ(player->health, 494);
}

TEST_F(PlayerUpdate, FrozenPlayerDoesNotAnimateForFiveSeconds) {
  player->frozen = true;
  const double upperTime = player->upperClip->playbackTime;
  const double walkTime = player->walkClip->playbackTime;
  Run(49, 0.1f);
  EXPECT_TRUE(player->frozen);
  EXPECT_EQ(player->upperClip->playbackTime, upperTime);
  EXPECT_EQ(player->walkClip->playbackTime, walkTime);
  Run(2, 0.1f);
  EXPECT_FALSE(player->frozen);
  // The timer is back at its full 5 s, ready for the next freeze.
  EXPECT_FLOAT_EQ(player->frozenTime, 5.0f);
  Run(1, 0.1f);  // the frame after thawing animates again
  EXPECT_NE(player->walkClip->playbackTime, walkTime);
}

TEST_F(PlayerUpdate, WebWearsOffAfterFiveSeconds) {
  player->SetWebbed();
  Run(49, 0.1f);
  EXPECT_TRUE(player->webbed);
  Run(2, 0.1f);
  EXPECT_FALSE(player->webbed);
  EXPECT_EQ(player->webTime, 0.0f);
}

TEST_F(PlayerUpdate, FinishedActionClipReturnsToTheFamilyIdle) {
  struct Case {
    int32_t family;
    std::size_t shot, idle;
  };
  // Family numbers do not follow slot order: family 1 uses shot 16 and idle 14, family 2 shot 13
  // and idle 11.
  for (const Case& c : {Case{0, 10, 0}, Case{1, 16, 14}, Case{2, 13, 11}}) {
    SCOPED_TRACE(c.family);
    player->upperClipFamily = c.family;
    Weapon& gun = *player->currentWeapon;
    // Puts the gun in the middle of a shot by hand, so the reset to its idle clip can be seen.
    gun.currentClip = gun.clips[kWeaponShotClip].get();
    gun.shotPlaying = true;
    player->PlayActionClip(c.shot);
    // Rewound so that the fractions count from the start: 0.5 is half-way, and 0.5 + 0.6 = 1.1
    // passes the end.
    player->upperClip->playbackTime = 0.0;
    player->Update(0.5f * static_cast<float>(player->upperClip->Duration()), nullptr);
    EXPECT_TRUE(player->actionClipPlaying);  // half-way through
    player->Update(0.6f * static_cast<float>(player->upperClip->Duration()), nullptr);
    EXPECT_FALSE(player->actionClipPlaying);
    EXPECT_EQ(player->upperClip, player->clips[c.idle].get());
    EXPECT_EQ(gun.currentClip, gun.clips[kWeaponIdleClip].get());
    EXPECT_FALSE(gun.shotPlaying);
    EXPECT_FALSE(player->weaponClipResetPending);
  }
}

TEST_F(PlayerUpdate, ReloadCompletesFromTheReserve) {
  struct Case {
    int32_t magazine, reserve, expectedMagazine, expectedReserve;
  };
  // A submachine gun, because the pistol in hand has its reserve refilled by Update, which would
  // spoil the counts.
  player->weapons.push_back(CreateWeapon(WeaponKind::SubMachineGun, nullptr));
  player->SelectWeapon(1);
  Weapon& gun = *player->currentWeapon;
  // The magazine holds 30. With 10 loaded it takes 20 and empties the reserve exactly; with 5 it
  // takes 25 of 350; with none it gets the last 7 and stays partly filled.
  for (const Case& c : {Case{10, 20, 30, 0}, Case{5, 350, 30, 325}, Case{0, 7, 7, 0}}) {
    gun.magazine = c.magazine;
    gun.reserve = c.reserve;
    gun.reloading = true;
    gun.reloadTimer = gun.reloadTime;
    gun.currentClip = gun.clips[kWeaponReloadClip].get();
    // The reload is still running after 2.1 s and done by 2.2 s.
    Run(21, 0.1f);
    EXPECT_TRUE(gun.reloading);
    Run(1, 0.1f);
    EXPECT_FALSE(gun.reloading);
    EXPECT_EQ(gun.magazine, c.expectedMagazine);
    EXPECT_EQ(gun.reserve, c.expectedReserve);
    EXPECT_EQ(gun.currentClip, gun.clips[kWeaponIdleClip].get());
  }
}

TEST_F(PlayerUpdate, PistolInHandKeepsItsReserveFull) {
  player->currentWeapon->reserve = 12;
  player->Update(0.1f, nullptr);
  EXPECT_EQ(player->currentWeapon->reserve, 999);
  EXPECT_FLOAT_EQ(player->currentWeapon->timeInHand, 0.1f);
}

TEST_F(PlayerUpdate, BuffTimersRunOut) {
  player->SetDamageBuffTime(0.25f);
  player->unlimitedAmmo = true;
  player->unlimitedAmmoTime = 0.25f;
  Run(2, 0.1f);
  EXPECT_TRUE(player->unlimitedAmmo);
  Run(1, 0.1f);
  // Two steps leave about 0.05 s and the third overshoots; the timer must stop at exactly zero
  // instead of going negative.
  EXPECT_EQ(player->damageBuffTime, 0.0f);
  EXPECT_FALSE(player->unlimitedAmmo);
}

TEST_F(PlayerUpdate, DecoyEndsWhenItsTimeRunsOut) {
  player->decoyActive = true;
  // The first step leaves about 0.05 s, the second runs past the end.
  player->decoyTime = 0.15f;
  Run(1, 0.1f);
  EXPECT_TRUE(player->decoyActive);
  Run(1, 0.1f);
  EXPECT_FALSE(player->decoyActive);
}

}  // namespace
