#include "arena_world/arena_world.h"

#include "player/player_setup.h"
#include "world/world_lists.h"

namespace {

// Spare flashes made with the world: the muzzle flashes of a crowd's drones
// firing together (130 at 200 robots), each of which would otherwise create
// its buffers in that frame.
constexpr std::size_t kPreparedFlashes = 160;

// Objects whose bodies may sit in the physics lists: out of every list,
// then released and destroyed.
template <class Object>
void RemoveFromWorld(std::vector<Object*>& objects, PhysicsWorld& physics) {
  for (Object* object : objects) {
    if (!object || !object->body) continue;
    physics.RemoveDynamicBody(object->body.get());
    physics.RemoveObstacleBody(object->body.get());
  }
  ReleaseObjects(objects);
}

}  // namespace

ArenaWorld::ArenaWorld(gpu::Device* graphicsDevice, platform::AudioEngine* engine, const VolumeSettings& volumes)
    : device(graphicsDevice), spawnerVolumes(volumes) {
  physics = std::make_unique<PhysicsWorld>();
  player = SetUpPlayer(*physics, device, engine);
  arena = std::make_unique<Arena>();
  arena->PlantTrees(*physics, device);
  ScatterHazards();
  arena->RaiseBounds(*physics);
  spawner = std::make_unique<WaveSpawner>();
  spawner->Initialize(device, spawnerVolumes);
  smokeEffects.PrepareBursts(device, "Assets/BlankBullet.dds", true, kPreparedFlashes);
}

ArenaWorld::~ArenaWorld() {
  physics->SetPlayer(nullptr);
  ReleasePlayer(*physics, *player);
  player.reset();
  spawner->DestroyAll(*physics);
  spawner.reset();
  arena->RemoveTrees(*physics);
  RemoveFromWorld(explosiveBarrels, *physics);
  barrelSounds.clear();
  RemoveFromWorld(freezeBarrels, *physics);
  RemoveFromWorld(mudPits, *physics);
  RemoveFromWorld(projectiles, *physics);
  ReleaseObjects(pickups);  // pickup bodies never join the physics world
  smokeEffects.Clear();
  hitEffects.Clear();
  DestroyBursts(debris);
  barrelFires.clear();
  webEffect.reset();
  poisonEffect.reset();
  arena->RemoveBounds(*physics);
  arena.reset();
  physics.reset();
}

void ArenaWorld::ScatterHazards() {
  ::ScatterHazards({explosiveBarrels, freezeBarrels, mudPits}, *physics, player->body->position, device);
}
