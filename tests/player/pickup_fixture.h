// A new game's player with real sounds (loopback engine, nothing heard) on a
// GPU device, the game's pickup and smoke lists, and helpers to place
// pickups around the player and run the pickup pass. Everything left is
// freed at the end of each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/gpu_test_device.h"
#include "platform/audio_engine.h"
#include "player/pickup_pass.h"
#include "player/player_setup.h"
#include "world/world_lists.h"

class PickupFixture : public GpuTestDevice {
 protected:
  void SetUp() override {
    GpuTestDevice::SetUp();
    player = SetUpPlayer(physics, device.get(), &engine);
    ASSERT_NE(player, nullptr);
    MovePlayerTo({0.0f, 1.0f, 0.0f});
  }
  void TearDown() override {
    ClearLists();
    if (player) ReleasePlayer(physics, *player);
  }

  void ClearLists() {
    ReleaseObjects(pickups);
    smokeEffects.Clear();
  }

  // The player update refreshes the hurt box from the body.
  void MovePlayerTo(const glm::vec3& position) {
    player->body->position = position;
    player->Update(0.0f, device.get());
  }
  Pickup& SpawnNearPlayer(PickupKind kind, const glm::vec3& offset = glm::vec3(0.0f)) {
    return SpawnPickup(pickups, kind, player->body->position + offset, device.get());
  }
  void RunPass(float dt = 1.0f / 60.0f, float volume = 0.25f) {
    RunPickupPass(pickups, *player, smokeEffects, device.get(), dt, volume);
  }

  platform::AudioEngine engine{platform::AudioEngine_Loopback};  // outlives the player's sounds
  PhysicsWorld physics;
  std::unique_ptr<Player> player;
  std::vector<Pickup*> pickups;
  EmitterList smokeEffects;
};
