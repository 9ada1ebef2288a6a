// How opaque the models near the eye are drawn: the player once the camera
// is pulled in close, the enemies between the eye and the player.
#include <gtest/gtest.h>

#include "scene/near_eye_fading.h"

namespace {

TEST(NearEyeFading, ThePlayerFadesAsTheEyeComesCloserThanTwoUnits) {
  const struct {
    float eyeDistance, opacity;
  } cases[] = {{3.5f, 1.0f}, {2.0f, 1.0f}, {1.375f, 0.625f}, {0.75f, kFadedOpacity}, {0.05f, kFadedOpacity}};
  for (const auto& c : cases) EXPECT_NEAR(PlayerOpacity(c.eyeDistance), c.opacity, 1e-5f) << c.eyeDistance;
}

// The eye at the origin looks along +z; the player stands 3.5 ahead.
TEST(NearEyeFading, OnlyEnemiesNearerTheEyeThanThePlayerFade) {
  const glm::vec3 eye(0.0f), forward(0.0f, 0.0f, 1.0f), player(0.0f, -2.0f, 3.5f);
  const struct {
    const char* where;
    glm::vec3 enemy;
    float opacity;
  } cases[] = {
      {"beyond the player", {0.0f, 0.0f, 20.0f}, 1.0f},
      {"beside the player", {4.0f, 0.0f, 3.5f}, 1.0f},
      {"half a fade nearer, off to the side", {-6.0f, 1.0f, 2.75f}, 0.625f},
      {"right in front of the eye", {0.0f, 0.0f, 1.0f}, kFadedOpacity},
      {"behind the eye", {0.0f, 0.0f, -3.0f}, kFadedOpacity},
  };
  for (const auto& c : cases) EXPECT_NEAR(EnemyOpacity(eye, forward, c.enemy, player), c.opacity, 1e-5f) << c.where;
}

}  // namespace
