#include "player/player_controller.h"

void BeginPlayerFrame(Player& player, int directionCode, float dt) {
  if (!player.frozen && directionCode >= 0 && directionCode <= static_cast<int>(player_clips::WalkRight))
    player.SetWalkClip(static_cast<std::size_t>(directionCode));
  if (player.fireCooldown >= 0.0f) player.fireCooldown -= dt;
}

void FinishPlayerFrame(Player& player, const Camera& camera) {
  player.inMud = false;
  if (!player.body) return;
  player.body->direction = -camera.forward;
  // The box then spans from the body's position to 2 units above it.
  player.body->box.center.y += 1.0f;
}
