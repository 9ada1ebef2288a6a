// ArenaWorld: every object of one running game — the physics world, the
// player, the arena's trees, ground and walls, the wave spawner and its
// robots, the projectiles, pickups, barrels, barrel fires, mud pits, the
// particle effects, the debris and the status sprites on the player — and
// the passes that move them on by one arena step after the player's own.
//
// Ownership: the world owns them all. The object lists hold owning raw
// pointers (world/world_lists.h); every body is taken out of `physics`
// before its object goes. The constructor builds the world and the
// destructor takes it down, each in one fixed order, because the order of
// creation, of body removal and of destruction decides the random draws,
// the sounds and which physics lists a body still sits in. The device and
// the audio engine may be null (nothing is drawn or heard); both must
// outlive the world. Pointers into the lists stay valid until the pass that
// removes their object, or until the world is destroyed.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "audio/positional_sound.h"
#include "audio/volume_settings.h"
#include "effects/debris_burst.h"
#include "effects/emitter_list.h"
#include "effects/particle_emitter.h"
#include "enemies/wave_spawner.h"
#include "player/bullet.h"
#include "player/player.h"
#include "world/arena.h"
#include "world/barrel_fire.h"
#include "world/barrels.h"
#include "world/physics_world.h"
#include "world/pickup.h"

// What the passes of one step read from outside the world. The engine and
// the explosion sound may be null (silence) and may be others in the next
// step (the audio device came back).
struct ArenaStepInput {
  platform::AudioEngine* engine;
  platform::SoundEffect* explosionSound;
  VolumeSettings volumes;
  // The head-up display's hit-direction timers (ahead, beside, behind); a
  // null entry has no display.
  std::array<float*, 3> hitIndicatorTimers;
  bool spawningSuspended;  // between waves
};

class ArenaWorld {
 public:
  // A new game's world: the physics world, the player, the trees, the
  // hazards clear of the player, the ground and the walls, the spawner (fed
  // `volumes`) and the spare muzzle flashes, in that order.
  ArenaWorld(gpu::Device* device, platform::AudioEngine* engine, const VolumeSettings& volumes);
  // The player, the robots, the trees, the barrels and their sounds, the mud
  // pits, the projectiles, the pickups, the effects, the ground and the
  // walls, then the physics world.
  ~ArenaWorld();
  ArenaWorld(const ArenaWorld&) = delete;
  ArenaWorld& operator=(const ArenaWorld&) = delete;

  // Throws away the barrels and mud pits and scatters a new set clear of
  // the player (set-up, and leaving the shop for the next round).
  void ScatterHazards();
  // One step of dt seconds after the player's own (arena_world_passes.cpp):
  // the death pass, the spawner, the projectiles, the pickups, the melee
  // strike, the hazards and trees, the clean-up and the status sprites.
  void RunPasses(float dt, const ArenaStepInput& input);

  gpu::Device* const device;  // may be null
  std::unique_ptr<PhysicsWorld> physics;
  std::unique_ptr<Player> player;
  std::unique_ptr<Arena> arena;
  std::unique_ptr<WaveSpawner> spawner;
  VolumeSettings spawnerVolumes;  // the spawner reads these; refreshed every playing frame
  std::vector<Bullet*> projectiles;
  std::vector<Pickup*> pickups;
  std::vector<ExplosiveBarrel*> explosiveBarrels;
  std::vector<FreezeBarrel*> freezeBarrels;
  std::vector<GameObject*> mudPits;
  std::vector<std::unique_ptr<BarrelFire>> barrelFires;
  SoundList barrelSounds;  // the freeze bursts' sounds
  EmitterList smokeEffects, hitEffects;  // finished ones are kept for reuse
  DebrisList debris;
  std::unique_ptr<ParticleEmitter> webEffect, poisonEffect;
};
