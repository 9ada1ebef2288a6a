// The rocket drone's rockets: they explode on the trees, at the player and
// near the ground.
#include "enemies/combat_rewards.h"
#include "world/shot_hits.h"

namespace {
constexpr float kGroundHeight = 2.0f;
}  // namespace

void ExplodeRocketAtTree(Bullet& rocket, const CombatWorld& world) {
  combat::PlayExplosion(world);
  combat::AddSmoke(world, rocket.body->position, false);
  rocket.finished = true;
}

bool ExplodeRocketNearPlayer(Bullet& rocket, const CombatWorld& world) {
  if (rocket.finished) return false;  // already spent on a tree
  const Player& player = world.player;
  const glm::vec3 at = rocket.body->position;
  const bool touches = PathReachesBox(rocket.Path(), player.hurtBox);
  if (!touches && at.y > kGroundHeight) return false;
  combat::Blast(world, at, nullptr, true);
  rocket.finished = true;
  combat::PlayExplosion(world);
  combat::AddSmoke(world, at, false);
  return true;
}
