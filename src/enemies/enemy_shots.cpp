/*
 * Puts a robot's shot into both the projectile list and the physics world, and adds the flash at
 * its muzzle.
 */
#include "enemies/enemy_shots.h"

namespace {
const char* const kFlashTexture = "Assets/BlankBullet.dds";
}  // namespace

Bullet& LaunchEnemyShot(const ShotWorld& world, const char* mesh, const glm::vec3& direction,
                        const glm::vec3& start, const char* tag, float speed) {
  auto* shot = new Bullet();
  world.projectiles.push_back(shot);
  shot->Launch(world.device, mesh, direction, start, tag, speed);
  shot->body->mass = 0.0f;
  // Physics gets a bare pointer to a body the shot owns, so the body must leave the dynamic list
  // before the shot is destroyed.
  world.physics.AddDynamicBody(shot->body.get());
  return *shot;
}

void AddMuzzleFlash(const ShotWorld& world, const glm::vec3& at, const glm::vec3& color) {
  world.smokeEffects.AddBurst(world.device, kFlashTexture, at, color, false, true, false);
}
