#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/random.h"
#include "player/player_controller.h"
#include "player/player_setup.h"

namespace {

struct RunResult {
  glm::vec3 position;
  float yaw, pitch;
  std::vector<xm::mat4> joints;
  int32_t health;
};

// A new game's player driven for two seconds by seeded random keys, mouse
// motion and poison, through the same steps the playing frame runs.
RunResult PlaySeeded(unsigned seed) {
  std::srand(seed);
  PhysicsWorld physics;
  auto player = SetUpPlayer(physics, nullptr, nullptr);
  Camera camera;
  MouseCounts mouse;
  const platform::GamePad::State pad;
  const float dt = 1.0f / 60.0f;
  player->SetPoisoned();
  for (int frame = 0; frame < 120; ++frame) {
    const int keys = platform::Rand() % 16;
    const MoveControls controls{.forward = (keys & 1) != 0, .left = (keys & 2) != 0, .back = (keys & 4) != 0,
                                .right = (keys & 8) != 0};
    mouse.x = platform::Rand() % 21 - 10;
    mouse.y = platform::Rand() % 21 - 10;
    TurnCamera(*player, camera, mouse, pad, dt, 0.5f, false);
    WalkPlayer(*player, camera, controls, dt);
    physics.Step(dt);
    BeginPlayerFrame(*player, platform::Rand() % 9, dt);
    player->Update(dt, nullptr);
    FinishPlayerFrame(*player, camera);
    FollowPlayer(camera, *player);
  }
  RunResult result{player->body->position, camera.yaw, camera.pitch, player->jointMatrices, player->health};
  ReleasePlayer(physics, *player);
  return result;
}

TEST(PlayerReplay, SameSeedReplaysExactly) {
  const RunResult first = PlaySeeded(1234);
  const RunResult second = PlaySeeded(1234);
  EXPECT_EQ(first.position, second.position);
  EXPECT_EQ(first.yaw, second.yaw);
  EXPECT_EQ(first.pitch, second.pitch);
  EXPECT_EQ(first.joints, second.joints);
  EXPECT_EQ(first.health, second.health);
  EXPECT_FALSE(first.joints.empty());
  // A different seed walks elsewhere, so the comparison above means something.
  EXPECT_NE(PlaySeeded(99).position, first.position);
}

}  // namespace
