// A player set up for a new game from the generated content in the game
// directory, without GPU buffers or sound, registered with its own physics
// world; released at the end of each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "player/player_setup.h"

class PlayerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    player = SetUpPlayer(physics, nullptr, nullptr);
    ASSERT_NE(player, nullptr);
  }
  void TearDown() override {
    if (player) ReleasePlayer(physics, *player);
  }

  PhysicsWorld physics;
  std::unique_ptr<Player> player;
};
