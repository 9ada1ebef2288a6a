// The super ability on the real player: when it may be used, what a use
// does, and how the copy's time runs out.
#include "pickup_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Decoy : public PickupFixture {
 protected:
  platform::SoundEffectInstance& Hover() { return *player->sounds->Instance(PlayerSound::Hover); }
};

TEST_F(Decoy, AUseLeavesTheCopyOnTheSpotAndSpendsTheAbility) {
  MovePlayerTo({6.0f, 1.0f, -4.0f});
  player->UseDecoy(0.25f);
  EXPECT_TRUE(player->decoyActive);
  EXPECT_FALSE(player->superAvailable);
  EXPECT_EQ(player->decoyTime, 10.0f);
  EXPECT_EQ(player->decoy->body->position, glm::vec3(6.0f, 1.0f, -4.0f));
  EXPECT_EQ(Hover().GetState(), platform::SoundState::Playing);

  // The player walks on; the copy stays. A second press finds the ability
  // spent and changes nothing.
  MovePlayerTo({0.0f, 1.0f, 0.0f});
  player->Update(1.0f, device.get());
  player->UseDecoy(0.25f);
  EXPECT_EQ(player->decoy->body->position, glm::vec3(6.0f, 1.0f, -4.0f));
  EXPECT_FLOAT_EQ(player->decoyTime, 9.0f);
}

TEST_F(Decoy, TheCopyEndsAfterTenSecondsAndTheHoverStopsAtOnce) {
  player->UseDecoy(0.25f);
  float seconds = 0.0f;
  while (player->decoyActive && seconds < 20.0f) {
    player->Update(kFrame, device.get());
    seconds += kFrame;
  }
  EXPECT_NEAR(seconds, 10.0f, 2 * kFrame);
  EXPECT_EQ(player->decoyTime, 0.0f) << "an ended decoy shows no time left";
  EXPECT_EQ(Hover().GetState(), platform::SoundState::Stopped);
}

// A use bought in the shop while the copy still runs restarts the 10 s and
// moves the copy to the player.
TEST_F(Decoy, ABoughtUseRestartsARunningCopy) {
  player->UseDecoy(0.25f);
  player->Update(4.0f, device.get());
  player->superAvailable = true;
  MovePlayerTo({-3.0f, 1.0f, 2.0f});
  player->UseDecoy(0.25f);
  EXPECT_EQ(player->decoyTime, 10.0f);
  EXPECT_EQ(player->decoy->body->position, glm::vec3(-3.0f, 1.0f, 2.0f));
}

TEST_F(Decoy, UnlimitedAmmoEndsWithNoTimeLeft) {
  player->unlimitedAmmo = true;
  player->unlimitedAmmoTime = 0.5f;
  player->Update(1.0f, device.get());
  EXPECT_FALSE(player->unlimitedAmmo);
  EXPECT_EQ(player->unlimitedAmmoTime, 0.0f);
}

}  // namespace
