/*
 * Turns distances and view depths into opacities through one clamped linear ramp.
 */
#include "scene/near_eye_fading.h"

#include <algorithm>

namespace {

constexpr float kPlayerWholeFrom = 2.0f, kPlayerFadedAt = 0.75f;
constexpr float kEnemyFadeDepth = 1.5f;

// kFadedOpacity at `faded` and below, 1 at `whole` and beyond, linear between.
float Ramp(float value, float faded, float whole) {
  // With the player's limits, a distance of 1.375 gives t = 0.5 and opacity 0.625.
  const float t = std::clamp((value - faded) / (whole - faded), 0.0f, 1.0f);
  return kFadedOpacity + (1.0f - kFadedOpacity) * t;
}

}  // namespace

float PlayerOpacity(float eyeDistance) { return Ramp(eyeDistance, kPlayerFadedAt, kPlayerWholeFrom); }

float NearerThanPlayerOpacity(float enemyDepth, float playerDepth) {
  return Ramp(enemyDepth, playerDepth - kEnemyFadeDepth, playerDepth);
}

// Sideways distance does not count: an enemy off to one side fades too.
float EnemyOpacity(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& enemy, const glm::vec3& player) {
  return NearerThanPlayerOpacity(glm::dot(enemy - eye, forward), glm::dot(player - eye, forward));
}
