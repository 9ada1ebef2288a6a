// The shared pieces of the combat rules: the effects a hit or a kill leaves
// in the world and the payout of a kill. Same units and ownership as
// combat_rules.h.
#pragma once

#include "enemies/combat_rules.h"

namespace combat {

constexpr const char* kEnemyHitSound = "Assets/Audio/EnemyEffects/Enemy_Hit1.wav";

// The player's damage multiplier: 1.5 while the damage boost runs.
float DamageBoost(const Player& player);
// A sound at the point, spatialised against the player's listener.
void PlaySound3D(const CombatWorld& world, const std::string& file, const glm::vec3& at);
// The sparks of a bullet hit at the bullet's position.
void AddSparks(const CombatWorld& world, const glm::vec3& at);
// The head debris at the robot's position.
void AddHeadDebris(const CombatWorld& world, const glm::vec3& at);
// One drop roll; a pickup of the rolled kind appears at the robot.
void RollDrop(const CombatWorld& world, const glm::vec3& at);
// 1 in `sides` (one platform::Rand draw).
bool OneIn(int sides);

}  // namespace combat
