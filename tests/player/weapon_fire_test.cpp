/*
 * Checks when a trigger pull becomes a bullet and what that bullet is like. Most tests drive the
 * fixture's Frame, which begins the player's frame, runs the weapon actions and then updates the
 * player, so cooldown, clips, magazine and reload interact as they do in play. The pistol needs a
 * fresh press, the automatics a held trigger; both wait for the shot clip, and the automatics also
 * for a cooldown. No bullet pass runs here, so fired bullets stay in the list and can be counted.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/random.h"
#include "weapon_fixture.h"

namespace {

using WeaponFire = WeaponFixture;

constexpr float kFrame = 1.0f / 60.0f;

TEST_F(WeaponFire, PistolFiresOncePerPressAndNotDuringItsShotClip) {
  const WeaponControls press{.fireHeld = true, .firePressed = true};
  const WeaponControls held{.fireHeld = true};
  ASSERT_NE(Frame(press, kFrame), nullptr);
  // Two seconds of holding give no second shot, but they let the clip run out, so the next press
  // fires.
  EXPECT_TRUE(Run(held, kFrame, 2.0f).empty());

  ASSERT_NE(Frame(press, kFrame), nullptr);
  ASSERT_TRUE(player->actionClipPlaying);
  EXPECT_EQ(Frame(press, kFrame), nullptr);  // the shot clip still runs
  while (player->actionClipPlaying) Frame({}, kFrame);
  EXPECT_NE(Frame(press, kFrame), nullptr);
  EXPECT_EQ(bullets.size(), 3u);
  // Three shots out of a full magazine of 15.
  EXPECT_EQ(player->currentWeapon->magazine, 12);
}

struct AutomaticCase {
  const char* name;
  WeaponKind kind;
  std::size_t shotSlot;
};

class AutomaticFire : public WeaponFixture, public ::testing::WithParamInterface<AutomaticCase> {};

TEST_P(AutomaticFire, FiresWhileHeldNoFasterThanClipAndCooldownAllow) {
  Weapon& gun = Hold(GetParam().kind);
  // 1.5 s is about 90 frames, so 500 rounds cannot run out and no reload gets into the measured
  // gaps.
  gun.magazine = gun.magazineSize = 500;
  const std::vector<int> shots = Run({.fireHeld = true}, kFrame, 1.5f);
  ASSERT_GT(shots.size(), 2u);
  const double clip = player->ClipAt(GetParam().shotSlot)->Duration();
  // Shots at frames 0 and 6, for example, are 6/60 = 0.1 s apart. Shots can start only on whole
  // frames, so the clip check allows one frame of slack.
  for (std::size_t i = 1; i < shots.size(); ++i) {
    const float gap = static_cast<float>(shots[i] - shots[i - 1]) * kFrame;
    EXPECT_GE(gap, gun.fireInterval);
    EXPECT_GE(gap + kFrame, clip);
  }
  EXPECT_EQ(gun.magazine, 500 - static_cast<int>(shots.size()));
  EXPECT_TRUE(Run({.firePressed = true}, kFrame, 0.5f).empty());  // a press alone is not a held trigger
}

TEST_P(AutomaticFire, CooldownHoldsTheNextShotEvenWhenTheClipHasEnded) {
  Weapon& gun = Hold(GetParam().kind);
  // A frame of zero length leaves the cooldown at its full value, so the frames counted below
  // start from exactly one interval.
  ASSERT_NE(Frame({.fireHeld = true}, 0.0f), nullptr);
  EXPECT_EQ(player->fireCooldown, gun.fireInterval);
  // The cooldown goes from 1 interval to 0.6, then 0.2, then below zero. The shot is expected in
  // that third frame, so the cooldown has to be lowered before the trigger is looked at. Dividing
  // by 2.5 also keeps rounding away from an exact zero.
  const float dt = gun.fireInterval / 2.5f;  // the cooldown runs out in the third frame
  int frames = 0;
  Bullet* shot = nullptr;
  while (!shot && frames < 10) {
    // The clip would block the shot as well; clearing it before each frame leaves the cooldown as
    // the one thing being tested.
    player->actionClipPlaying = false;
    shot = Frame({.fireHeld = true}, dt);
    ++frames;
  }
  EXPECT_EQ(frames, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Guns, AutomaticFire,
    ::testing::Values(AutomaticCase{"SubMachineGun", WeaponKind::SubMachineGun, player_clips::SubMachineGunShot},
                      AutomaticCase{"MachineGun", WeaponKind::MachineGun, player_clips::MachineGunShot}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WeaponFire, AShotUsesARoundUnlessAmmoIsUnlimitedAndTheLastStartsAReload) {
  Weapon& gun = Hold(WeaponKind::MachineGun);
  const WeaponControls trigger{.fireHeld = true};
  Frame(trigger, kFrame);
  EXPECT_EQ(gun.magazine, 24);

  player->unlimitedAmmo = true;
  // Far longer than the 3 s run, so the boost cannot end partway and start using rounds.
  player->unlimitedAmmoTime = 100.0f;
  const std::size_t unlimitedShots = Run(trigger, kFrame, 3.0f).size();
  EXPECT_GT(unlimitedShots, 3u);
  EXPECT_EQ(gun.magazine, 24);
  EXPECT_FALSE(gun.reloading);

  player->unlimitedAmmo = false;
  gun.magazine = 1;
  // Clip and cooldown are left over from the run above and would hold back the last round.
  player->actionClipPlaying = false;
  player->fireCooldown = 0.0f;
  ASSERT_NE(Frame(trigger, 0.0f), nullptr);
  EXPECT_EQ(gun.magazine, 0);
  EXPECT_TRUE(gun.reloading);  // in the same frame as the last shot
  EXPECT_EQ(player->upperClip, player->ClipAt(player_clips::MachineGunReload));
  EXPECT_EQ(gun.currentClip, gun.clips[kWeaponReloadClip].get());
}

TEST_F(WeaponFire, EmptyGunWithoutReserveStaysSilent) {
  Weapon& gun = Hold(WeaponKind::SubMachineGun);
  gun.magazine = 0;
  // With a reserve the empty magazine would start a reload by itself; without one, neither a shot
  // nor a reload may begin.
  gun.reserve = 0;
  EXPECT_TRUE(Run({.fireHeld = true}, kFrame, 0.5f).empty());
  EXPECT_FALSE(gun.reloading);
  EXPECT_FALSE(player->actionClipPlaying);
}

TEST_F(WeaponFire, PistolShotLeavesTheMuzzleAlongTheCamera) {
  // The turned muzzle offset (1.5, 2.5, 0.15) is added to this position, giving (11.5, 3.5,
  // -4.85).
  player->body->position = {10.0f, 1.0f, -5.0f};
  player->body->renderRotation = glm::mat3(xm::RotationY(glm::half_pi<float>()));  // facing +x
  // Points away from the player's facing on purpose, so a bullet sent along the body's direction
  // would fail the velocity check.
  camera.forward = glm::normalize(glm::vec3(0.6f, -0.1f, 0.8f));
  Bullet* bullet = Frame({.firePressed = true}, kFrame);
  ASSERT_NE(bullet, nullptr);

  // The muzzle (-0.15, 2.5, 1.5) turned a quarter about y: x' = z, z' = -x.
  const glm::vec3 muzzle{11.5f, 3.5f, -4.85f};
  const RigidbodyVolume& body = *bullet->body;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(body.position[i], muzzle[i], 1e-5f);
    EXPECT_NEAR(body.velocity[i], 300.0f * camera.forward[i], 1e-3f);
  }
  EXPECT_EQ(body.sphere.center, body.position);
  // The body's own sphere and the hit sphere are separate, with different radii.
  EXPECT_EQ(body.sphere.radius, 1.1f);
  EXPECT_EQ(body.kind, BodyKind::Sphere);
  EXPECT_EQ(body.mass, 0.0f);
  EXPECT_EQ(body.lifetime, 2.0f);
  EXPECT_EQ(bullet->GetHitSphere(0).radius, 0.4f);
  EXPECT_EQ(bullet->tag, "Player");
  EXPECT_TRUE(physics.Holds(&body));
  EXPECT_TRUE(player->currentWeapon->shotPlaying);
  EXPECT_EQ(player->upperClip, player->ClipAt(player_clips::PistolShot));
}

// Works out the spread from the same seed and compares. A draw of 0 gives -0.045 and one of 32767
// gives +0.045. The order of the axes matters: swapping two would use the same draws but send the
// bullet elsewhere.
TEST_F(WeaponFire, AutomaticSpreadDrawsXThenYThenZWithinTheHalfWidth) {
  Hold(WeaponKind::SubMachineGun);
  std::srand(77);
  glm::vec3 expected;
  for (int i = 0; i < 3; ++i)
    expected[i] = static_cast<float>(platform::Rand()) / 32767.0f * 0.09f - 0.045f;
  // The fourth value after the seed. Meeting it again at the end shows that the shot drew neither
  // more nor fewer than three.
  const int nextDraw = platform::Rand();

  std::srand(77);
  Bullet* bullet = Frame({.fireHeld = true}, kFrame);
  ASSERT_NE(bullet, nullptr);
  // Dividing by the speed and taking off the camera's direction leaves the bare spread, since the
  // sum is not normalized again.
  const glm::vec3 spread = bullet->body->velocity / 300.0f - camera.forward;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(spread[i], expected[i], 1e-5f);
    EXPECT_LE(std::abs(spread[i]), 0.045f + 1e-6f);
  }
  EXPECT_EQ(platform::Rand(), nextDraw);  // exactly three draws per shot
}

// Both fire inputs are set along with melee, and melee has to win in each frame, on the player's
// upper clip and the gun's own clip alike.
TEST_F(WeaponFire, MeleeIsReissuedWhileHeldAndBlocksFire) {
  const WeaponControls meleeAndFire{.melee = true, .fireHeld = true, .firePressed = true};
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(Frame(meleeAndFire, kFrame), nullptr);
    EXPECT_TRUE(player->actionClipPlaying);
    EXPECT_EQ(player->upperClip, player->ClipAt(player_clips::MeleePistol));
    EXPECT_EQ(player->currentWeapon->currentClip, player->currentWeapon->clips[kWeaponMeleeClip].get());
  }
}

}  // namespace
