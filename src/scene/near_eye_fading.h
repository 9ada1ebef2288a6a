// How opaque the playing frame draws the models near the eye, so that none
// of them hides the player: the player itself once the camera is pulled in
// close to it (against a wall, under a tree), and any enemy standing
// between the eye and the player. Distances are world units; depths are
// measured along the view direction from the eye.
#pragma once

#include <glm/glm.hpp>

// The opacity of a model faded all the way.
inline constexpr float kFadedOpacity = 0.25f;

// 1 while the eye is at least 2 units from the point it looks at, down to
// kFadedOpacity at 0.75 and nearer.
float PlayerOpacity(float eyeDistance);

// 1 for an enemy at the player's depth or beyond, down to kFadedOpacity for
// one 1.5 units or more nearer the eye than the player.
float NearerThanPlayerOpacity(float enemyDepth, float playerDepth);

// The same for an enemy's and the player's positions, seen from `eye`
// looking along the unit `forward`.
float EnemyOpacity(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& enemy, const glm::vec3& player);
