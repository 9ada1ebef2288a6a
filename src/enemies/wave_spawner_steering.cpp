#include <optional>
#include <glm/geometric.hpp>

#include "enemies/wave_spawner.h"

namespace {
// Scales a push longer than 1 down to length 1.
glm::vec3 AtMostUnit(const glm::vec3& push) {
  const float length = glm::length(push);
  return length > 1.0f ? push / length : push;
}
}  // namespace

glm::vec3 WaveSpawner::Steering(const Enemy& enemy, const WaveWorld& world) const {
  return Separation(enemy, neighbours) + Avoidance(enemy, world.trees) + Avoidance(enemy, world.explosiveBarrels) +
         Avoidance(enemy, world.freezeBarrels);
}

glm::vec3 WaveSpawner::Separation(const Enemy& enemy) const {
  NeighbourGrid grid;
  grid.Build(enemies, 2.0f * separationRadius);
  return Separation(enemy, grid);
}

// Two robots at one point divide by zero here; the non-finite push then
// carries the robot's position off and the enemy loop replaces it.
glm::vec3 WaveSpawner::Separation(const Enemy& enemy, const NeighbourGrid& grid) const {
  const float reach = 2.0f * separationRadius;
  glm::vec3 push(0.0f);
  std::optional<std::uint32_t> decided;  // the index of the neighbour that set `push`
  grid.ForEachAround(enemy.body->position, [&](std::uint32_t index) {
    const Enemy* other = enemies[index];
    if (other == &enemy || (decided && index < *decided)) return;
    const glm::vec3 away = enemy.body->position - other->body->position;
    const float distance = glm::length(away);
    if (!(distance < reach)) return;
    push = away * reach / (distance * distance);
    decided = index;
  });
  return AtMostUnit(push) * separationGain;
}

template <class Object>
glm::vec3 WaveSpawner::Avoidance(const Enemy& enemy, const std::vector<Object*>& objects) const {
  const float reach = avoidanceRadius + separationRadius;
  glm::vec3 push(0.0f);
  for (const GameObject* object : objects) {
    const glm::vec3 away = enemy.body->position - object->body->position;
    const float distance = glm::length(away);
    if (distance < reach) push += (away / distance) * (reach - distance) / reach;
  }
  return AtMostUnit(push) * avoidanceGain;
}

// The scenery the robots steer around: trees and both barrel kinds.
template glm::vec3 WaveSpawner::Avoidance(const Enemy&, const std::vector<GameObject*>&) const;
template glm::vec3 WaveSpawner::Avoidance(const Enemy&, const std::vector<ExplosiveBarrel*>&) const;
template glm::vec3 WaveSpawner::Avoidance(const Enemy&, const std::vector<FreezeBarrel*>&) const;
