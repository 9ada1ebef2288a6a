#include "enemies/combat_rewards.h"

#include "platform/random.h"

namespace combat {

float DamageBoost(const Player& player) { return player.damageBuffTime > 0.0f ? 1.5f : 1.0f; }

void PlaySound3D(const CombatWorld& world, const std::string& file, const glm::vec3& at) {
  auto* sound = new PositionalSound(file, world.engine);
  sound->PlayAt(at, world.volume, world.player.listener.get());
  world.sounds.push_back(sound);
}

void AddSparks(const CombatWorld& world, const glm::vec3& at) {
  auto* sparks = new ParticleEmitter();
  sparks->InitializeStatus(world.device, "Assets/SuperHit.dds", at, {1.0f, 0.65f, 0.0f}, false);
  world.hitEffects.push_back(sparks);
}

void AddHeadDebris(const CombatWorld& world, const glm::vec3& at) {
  auto* head = new DebrisBurst();
  head->Initialize(world.device, "Assets/MeleeEnemyHead.mesh", at, glm::vec3(0.0f));
  world.debris.push_back(head);
}

void RollDrop(const CombatWorld& world, const glm::vec3& at) {
  if (const std::optional<PickupKind> kind = RollPickupDrop())
    SpawnPickup(world.pickups, *kind, at, world.device);
}

bool OneIn(int sides) { return platform::Rand() % sides == 0; }

}  // namespace combat
