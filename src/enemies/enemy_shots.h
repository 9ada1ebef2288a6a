// The robots' shots: how a drone or the spider boss puts a projectile into
// the game's list, and the muzzle flash it leaves.
//
// Units: world units and seconds. Ownership: ShotWorld only refers to the
// game's lists. A launched shot belongs to the projectile list and its body
// sits in the PhysicsWorld's dynamic list until the bullet pass removes it;
// a flash belongs to smokeEffects. The device may be null (nothing is drawn).
#pragma once

#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_sounds.h"
#include "player/bullet.h"
#include "world/physics_world.h"

// The parts of the world a shooting robot's frame reads and writes.
struct ShotWorld {
  Player& player;
  std::vector<Bullet*>& projectiles;
  gpu::Device* device;
  PhysicsWorld& physics;
  SmokeEffects& smokeEffects;
  SoundList& sounds;
  platform::AudioEngine* engine;
  float volume;  // the effects volume times the master volume
};

// A new bullet (2 s lifetime) appended to the projectile list, launched from
// start along direction at speed, weightless and flown by the physics step.
Bullet& LaunchEnemyShot(const ShotWorld& world, const char* mesh, const glm::vec3& direction,
                        const glm::vec3& start, const char* tag, float speed);

// The short bright burst at a muzzle.
void AddMuzzleFlash(const ShotWorld& world, const glm::vec3& at, const glm::vec3& color);
