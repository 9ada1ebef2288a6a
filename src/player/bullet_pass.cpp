/*
 * Updates bullets in list order, tests each one's latest path against what it can hit, and removes
 * the first that is spent. Hits act through BulletRules or by setting the finished flag, which the
 * pass reads right after the tests. A removal ends the pass, so later bullets are neither updated
 * nor tested in that call.
 */
#include "player/bullet_pass.h"

#include "world/geometry.h"
#include "world/shot_hits.h"
#include "world/world_lists.h"

namespace {

// Rockets are left out because they have their own player test, RocketNearPlayer.
bool ShotAtPlayer(const Bullet& bullet) {
  return bullet.IsTagged(bullet_tags::Enemy) || bullet.IsTagged(bullet_tags::Web) ||
         bullet.IsTagged(bullet_tags::Poison) || bullet.IsTagged(bullet_tags::Sniper);
}

// The first tree in the way stops the bullet; a rocket explodes there once.
void TestTrees(Bullet& bullet, const Arena& arena, BulletRules& rules) {
  for (const GameObject* tree : arena.trees) {
    if (!tree || !TreeStopsShot(*tree, bullet.Path())) continue;
    if (bullet.IsTagged(bullet_tags::Rocket)) rules.ExplodeRocket(bullet);
    bullet.finished = true;
    return;
  }
}

void TestWalls(Bullet& bullet, const Arena& arena) {
  // Unlike the tree test, this one uses the sphere where it stands now, not the path flown.
  const HitSphere sphere = bullet.GetHitSphere(0);
  for (const auto& wall : arena.bounds.walls)
    if (wall && SphereOverlapsBox(sphere, wall->box)) bullet.finished = true;
}

// Everything a live bullet meets this frame, after its update.
void TestHits(Bullet& bullet, const Arena& arena, BulletRules& rules) {
  if (ShotAtPlayer(bullet) && rules.HitPlayer(bullet)) return;
  if (bullet.IsTagged(bullet_tags::Player)) rules.HitEnemies(bullet);
  TestTrees(bullet, arena, rules);
  if (rules.HitBarrels(bullet)) bullet.finished = true;
  if (bullet.IsTagged(bullet_tags::Rocket)) rules.RocketNearPlayer(bullet);
  TestWalls(bullet, arena);
}

}  // namespace

void RunBulletPass(std::vector<Bullet*>& bullets, float dt, PhysicsWorld& physics, const Arena& arena,
                   BulletRules& rules) {
  for (std::size_t i = 0; i < bullets.size(); ++i) {
    Bullet& bullet = *bullets[i];
    bullet.Update(dt);
    if (bullet.body) {
      TestHits(bullet, arena, rules);
      bullet.stepStart = bullet.body->position;
    }
    if (!bullet.body || bullet.finished || bullet.body->position.y <= 0.0f) {
      // The body leaves the physics list while the bullet still exists, since RemoveObject
      // destroys it.
      physics.RemoveDynamicBody(bullet.body.get());
      RemoveObject(bullets, i);
      return;
    }
  }
}
