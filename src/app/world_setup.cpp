// A new game's world: the physics world, the player, the arena's trees,
// barrels, mud pits and walls, the wave spawner and the head-up display. The first wave starts
// once the 5 s countdown of the playing frame has run out.
#include "app/game.h"
#include "enemies/wave_spawner.h"
#include "player/player_setup.h"
#include "player/shop.h"
#include "world/arena.h"
#include "world/barrels.h"
#include "world/game_clock.h"
#include "world/physics_world.h"

namespace {

// Spare flashes made with the world: the muzzle flashes of a crowd's drones
// firing together (130 at 200 robots), each of which would otherwise create
// its buffers in that frame. The spares stay with the game's list from one
// game to the next.
constexpr std::size_t kPreparedFlashes = 160;

}  // namespace

void Game::SetUpWorld() {
  timer.Restart();
  arenaSteps.Reset();
  heldOverPresses = {};
  game_clock::Restart();
  roundCleared = true;
  countdown = 5.0f;
  round = 0;
  gpu::Device* device = graphics ? graphics->GetDevice() : nullptr;
  physics = std::make_unique<PhysicsWorld>();
  player = SetUpPlayer(*physics, device, sounds.audioEngine.get());
  if (shop) shop->player = player.get();
  arena = std::make_unique<Arena>();
  arena->PlantTrees(*physics, device);
  ScatterHazards();
  arena->RaiseBounds(*physics);
  spawner = std::make_unique<WaveSpawner>();
  spawnerVolumes = Volumes();
  spawner->Initialize(device, spawnerVolumes);
  smokeEffects.PrepareBursts(device, "Assets/BlankBullet.dds", true, kPreparedFlashes);
  Expect(ShowHud(true), "Failed To Enable The Player UI");
}

void Game::ScatterHazards() {
  if (!WorldExists() || !player) return;
  ::ScatterHazards({explosiveBarrels, freezeBarrels, mudPits}, *physics, player->body->position,
                   graphics ? graphics->GetDevice() : nullptr);
}
