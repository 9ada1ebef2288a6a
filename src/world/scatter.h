// Random places on the arena floor for the hazards. Both draw from the C
// library generator (platform::Rand) in a fixed order, so a seeded game places
// everything the same way again. World units; y is always 0.
#pragma once

#include <glm/glm.hpp>

// (rand % 50 - 25, 0, rand % 50 - 25), x drawn first: whole numbers from -25
// to 24 on both axes.
glm::vec3 ScatterPosition();

// `start`, re-rolled with ScatterPosition as often as needed while it lies
// closer than 5 units to `playerPosition` (the player's body position).
glm::vec3 PlaceClearOfPlayer(const glm::vec3& start, const glm::vec3& playerPosition);
