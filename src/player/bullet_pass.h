// The pass over the game's bullet list in every arena step: each bullet is
// updated, then the path it flew since its last test (Bullet::Path) is
// tested against the player, the enemies, the trees, the barrels, the
// rockets' blast range and the arena walls, in that order. A finished bullet
// or one at or below the floor is removed (body out of the dynamic list,
// released, erased, destroyed), and the pass ends there: at most one bullet
// goes per step, the rest wait for the next, their paths growing by a step.
//
// The rules that belong to the combat and the barrels are called through
// BulletRules, whose default rules hit nothing. Units: world units, seconds.
#pragma once

#include <vector>

#include "player/bullet.h"
#include "world/arena.h"
#include "world/physics_world.h"

class BulletRules {
 public:
  virtual ~BulletRules() = default;
  // "Enemy", "Web", "Poison" and "Sniper" shots against the player; true
  // when the hit used the bullet up (the pass then goes straight to removal).
  virtual bool HitPlayer(Bullet& /*bullet*/) { return false; }
  // "Player" shots against the enemies.
  virtual void HitEnemies(Bullet& /*bullet*/) {}
  // A "Rocket" that struck a tree explodes there.
  virtual void ExplodeRocket(Bullet& /*bullet*/) {}
  // Explosive barrels, then freeze barrels, for every tag; true when a
  // barrel was struck (it bursts; the pass finishes the bullet).
  virtual bool HitBarrels(Bullet& /*bullet*/) { return false; }
  // A "Rocket" against the player.
  virtual void RocketNearPlayer(Bullet& /*bullet*/) {}
};

// `arena` gives the trees and the walls (walls that do not exist are
// skipped).
void RunBulletPass(std::vector<Bullet*>& bullets, float dt, PhysicsWorld& physics, const Arena& arena,
                   BulletRules& rules);
