#include "player/player_controller.h"

namespace {
const glm::vec3 kShoulder{-0.85f, 0.85f, 0.0f};
}  // namespace

xm::mat4 PlayerWorld(const Player& player) {
  if (!player.body) return xm::mat4(1.0f);
  return xm::Multiply(xm::mat4(player.body->renderRotation), xm::Translation(player.body->position));
}

void FollowPlayer(Camera& camera, const Player& player) {
  camera.Update(xm::Multiply(xm::Translation(kShoulder), PlayerWorld(player)));
}
