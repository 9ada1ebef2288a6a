// Creating the player for a new game and taking it down again.
//
// SetUpPlayer builds the cyborg (mesh, the 20 clips, sounds, decoy, body,
// pistol) and registers its body with the physics world, which only points
// at it: ReleasePlayer takes the body out of every list before the player
// frees it. The device may be null (no GPU buffers, as in tools); the engine
// may be null (the player is silent).
#pragma once

#include <memory>

#include "platform/audio_engine.h"
#include "platform/gpu.h"
#include "player/player.h"
#include "world/physics_world.h"

std::unique_ptr<Player> SetUpPlayer(PhysicsWorld& physics, gpu::Device* device, platform::AudioEngine* engine);

// Unregisters the body and releases the player. Write the statistics file
// before calling this.
void ReleasePlayer(PhysicsWorld& physics, Player& player);
