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
// Kills count for the player and for the gun in hand.
void CountKill(Player& player);
// The red smoke of a crash or an explosion (greying as it spreads with
// fadeToGrey).
void AddSmoke(const CombatWorld& world, const glm::vec3& at, bool fadeToGrey);
void PlayExplosion(const CombatWorld& world);
// A crash or a rocket at `at`: a player within 10 units loses 30 and is
// thrown back and up (unless `reachesPlayer` is false); every other robot
// but the boss (and `spared`) within 10 units is thrown back and loses 10.
void Blast(const CombatWorld& world, const glm::vec3& at, const Enemy* spared, bool reachesPlayer);

}  // namespace combat
