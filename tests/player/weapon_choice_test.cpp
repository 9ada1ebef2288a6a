/*
 * Checks how input becomes a weapon choice, in three stages. A table drives ChooseWeapon with
 * ready-made controls and compares the current weapon, the upper-body clip and the returned
 * reticle. A second test feeds raw keyboard, mouse and pad states to ReadWeaponControls and looks
 * at the actions that come out. The last runs the whole of RunWeaponActions on a frozen player and
 * expects nothing to change, the key table included.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "weapon_fixture.h"

namespace {

// One row: the guns owned, the index selected at the start, the input, and the state expected
// afterwards. The number is an index into the owned weapons, while clip slot and family follow the
// kind: a machine gun bought first is number 1 but still has slot 11 and family 2.
struct ChoiceCase {
  const char* name;
  std::vector<WeaponKind> bought;  // after the pistol, in unlock order
  int start;
  WeaponControls controls;
  int number;
  std::size_t upperSlot;
  int family;
  const char* reticle;  // null: the look is unchanged
};

class WeaponChoice : public WeaponFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(WeaponChoice, PicksOnlyOwnedWeaponsAndWraps) {
  const ChoiceCase& c = GetParam();
  for (WeaponKind kind : c.bought) Own(kind);
  // Selecting the start weapon also sets the upper clip and its family, so rows in which the
  // choice is refused still have a known state to compare.
  player->SelectWeapon(static_cast<std::size_t>(c.start));
  const char* reticle = ChooseWeapon(*player, c.controls);
  EXPECT_EQ(player->currentWeaponNumber, c.number);
  EXPECT_EQ(player->currentWeapon, player->weapons[static_cast<std::size_t>(c.number)].get());
  EXPECT_EQ(player->upperClip, player->ClipAt(c.upperSlot));
  EXPECT_EQ(player->upperClipFamily, c.family);
  if (c.reticle)
    EXPECT_STREQ(reticle, c.reticle);
  else
    EXPECT_EQ(reticle, nullptr);
}

using K = WeaponKind;
// The reticle goes with the kind of gun and not with its number: kMg is expected at number 1 as
// well as at number 2.
constexpr const char* kCross = "DrawingStuff/Crosshair.dds";
constexpr const char* kSmg = "DrawingStuff/Reticle4.dds";
constexpr const char* kMg = "DrawingStuff/Reticle5.dds";

// A slot key beyond the owned guns is refused and returns null. Stepping wraps instead: with three
// guns, previous from 0 gives 2 and next from 2 gives 0. With the pistol alone, next lands on 0
// again and still returns a reticle, so it counts as a choice.
INSTANTIATE_TEST_SUITE_P(
    Table, WeaponChoice,
    ::testing::Values(
        ChoiceCase{"Key2WithOnlyThePistol", {}, 0, {.slot2 = true}, 0, 0, 0, nullptr},
        ChoiceCase{"Key2SubMachineGun", {K::SubMachineGun}, 0, {.slot2 = true}, 1, 14, 1, kSmg},
        ChoiceCase{"Key2MachineGunBoughtFirst", {K::MachineGun}, 0, {.slot2 = true}, 1, 11, 2, kMg},
        ChoiceCase{"Key3WithTwoWeapons", {K::SubMachineGun}, 0, {.slot3 = true}, 0, 0, 0, nullptr},
        ChoiceCase{"Key3WithThreeWeapons", {K::SubMachineGun, K::MachineGun}, 0, {.slot3 = true}, 2, 11, 2, kMg},
        ChoiceCase{"Key1BackToThePistol", {K::SubMachineGun, K::MachineGun}, 2, {.slot1 = true}, 0, 0, 0, kCross},
        ChoiceCase{"PreviousWrapsToTheLast", {K::SubMachineGun, K::MachineGun}, 0, {.previous = true}, 2, 11, 2, kMg},
        ChoiceCase{"PreviousStepsDown", {K::SubMachineGun, K::MachineGun}, 2, {.previous = true}, 1, 14, 1, kSmg},
        ChoiceCase{"NextWrapsToTheFirst", {K::SubMachineGun, K::MachineGun}, 2, {.next = true}, 0, 0, 0, kCross},
        ChoiceCase{"NextStepsUp", {K::MachineGun, K::SubMachineGun}, 0, {.next = true}, 1, 11, 2, kMg},
        ChoiceCase{"NextWithOneWeaponStays", {}, 0, {.next = true}, 0, 0, 0, kCross}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(WeaponControlsRead, EachDeviceInputLandsOnItsAction) {
  std::array<uint8_t, 258> keys{};
  platform::MouseDeviceState mouse;
  platform::MouseButtonStateTracker mouseTracker;
  platform::GamePad::State pad;
  platform::GamePadButtonStateTracker padTracker;
  // Captures by reference, so each call sees the device states as they are at that moment.
  const auto read = [&] { return ReadWeaponControls(keys.data(), mouse, mouseTracker, pad, padTracker); };

  EXPECT_FALSE(read().fireHeld || read().firePressed || read().reload || read().previous || read().next);
  // Entry 50 comes out as slot2 and entry 82 as reload. A negative wheel movement means previous,
  // a positive one next.
  keys[50] = 1;
  keys[82] = 1;
  mouse.lZ = -120;
  // The high bit marks a mouse button as down. Button 1 gives melee here, and button 0 gives
  // fireHeld in the last round.
  mouse.rgbButtons[1] = 0x80;
  mouseTracker.leftButton = platform::ButtonState::HELD;  // held is no fresh press
  pad.triggers.right = 0.5f;                              // half travel is not yet held
  WeaponControls controls = read();
  EXPECT_TRUE(controls.slot2 && controls.reload && controls.previous && controls.melee);
  EXPECT_FALSE(controls.slot1 || controls.next || controls.firePressed || controls.fireHeld);

  // Keys and mouse buttons are cleared first, so reload and melee can now come only from the pad.
  // The trigger at 0.6 counts as held where 0.5 did not.
  keys.fill(0);
  mouse = {};
  mouse.lZ = 120;
  mouseTracker.leftButton = platform::ButtonState::PRESSED;
  pad.triggers.right = 0.6f;
  padTracker.x = platform::ButtonState::PRESSED;
  padTracker.rightStick = platform::ButtonState::PRESSED;
  controls = read();
  EXPECT_TRUE(controls.next && controls.firePressed && controls.fireHeld && controls.reload && controls.melee);

  mouse = {};
  pad = {};
  padTracker = {};
  mouseTracker = {};
  padTracker.leftShoulder = platform::ButtonState::PRESSED;
  // A button that is down without a press from the tracker gives fireHeld but not firePressed; the
  // two are read from different sources.
  mouse.rgbButtons[0] = 0x80;
  controls = read();
  EXPECT_TRUE(controls.previous && controls.fireHeld);
  EXPECT_FALSE(controls.firePressed || controls.melee || controls.reload);
}

using WeaponActions = WeaponFixture;

TEST_F(WeaponActions, FrozenPlayerNeitherChoosesNorFiresNorReloads) {
  Own(WeaponKind::SubMachineGun);
  player->frozen = true;
  // With an empty magazine a reload could start from the key or by itself, so the check below
  // covers both ways. An unfrozen player would also have the key entry reset to 0.
  player->currentWeapon->magazine = 0;
  keys[82] = 1;
  const WeaponActionResult result = RunWeaponActions(
      *player, {.slot2 = true, .melee = true, .firePressed = true, .reload = true}, Targets(), keys.data());
  EXPECT_EQ(result.reticle, nullptr);
  EXPECT_EQ(result.shot, nullptr);
  EXPECT_EQ(player->currentWeaponNumber, 0);
  EXPECT_FALSE(player->actionClipPlaying);
  EXPECT_FALSE(player->currentWeapon->reloading);
  EXPECT_EQ(keys[82], 1);  // still held for when the player thaws
}

}  // namespace
