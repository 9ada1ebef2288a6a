// The world's passes of one arena step, in a fixed order: the death pass,
// the spawner, the projectiles (barrels included), the pickups, the melee
// strike, the hazards, the trees' boxes, the clean-up of finished effects,
// sounds and debris, and the status sprites on the player.
#include "arena_world/arena_world.h"
#include "enemies/barrel_blasts.h"
#include "enemies/combat_rules.h"
#include "player/bullet_pass.h"
#include "player/hazard_pass.h"
#include "player/pickup_pass.h"

namespace {

// A looping sprite that exists exactly while the status lasts and stays at
// the player (a texture that fails to load leaves no sprite).
void KeepStatusEffect(std::unique_ptr<ParticleEmitter>& effect, bool active, const char* texture,
                      const glm::vec3& at, gpu::Device* device) {
  if (active && !effect && device) {
    effect = std::make_unique<ParticleEmitter>();
    if (!effect->InitializeStatus(device, texture, at, {1.0f, 1.0f, 1.0f}, true)) effect.reset();
  }
  if (!active && effect) {
    effect->Shutdown();
    effect.reset();
  }
  if (effect) effect->position = at;
}

}  // namespace

void ArenaWorld::RunPasses(float dt, const ArenaStepInput& input) {
  const float effectsVolume = input.volumes.EffectsVolume();
  const CombatWorld combat{*player,      spawner->GetEnemies(), spawner->GetSounds(), input.engine,
                           pickups,      smokeEffects,          hitEffects,           debris,
                           device,       effectsVolume,         input.hitIndicatorTimers,
                           input.explosionSound};
  RunDeathPass(combat);
  spawnerVolumes = input.volumes;
  const WaveWorld waves{*player, arena->trees, explosiveBarrels, freezeBarrels, *physics,
                        smokeEffects, debris, input.engine, projectiles};
  spawner->Update(dt, waves, input.spawningSuspended);
  const BarrelWorld barrels{explosiveBarrels, freezeBarrels, *physics, barrelSounds, input.explosionSound};
  HazardBulletRules rules(combat, barrels);
  RunBulletPass(projectiles, dt, *physics, *arena, rules);
  RunPickupPass(pickups, *player, smokeEffects, device, dt, effectsVolume);
  RunMeleePass(combat);
  RunHazardPass({explosiveBarrels, freezeBarrels, mudPits}, barrelFires, *player, *physics, device, dt);
  arena->UpdateTrees();
  DropFinishedSounds(barrelSounds);
  smokeEffects.DropFinished();
  hitEffects.DropFinished();
  RemoveFinishedBursts(debris);
  KeepStatusEffect(webEffect, player->webbed, "Assets/BetterWeb.dds", player->hurtBox.center, device);
  KeepStatusEffect(poisonEffect, player->poisoned, "Assets/Poison.dds", player->hurtBox.center, device);
}
