#include "player/player_controller.h"

#include <algorithm>

#include "world/physics_world.h"

namespace {
const glm::vec3 kShoulder{-0.85f, 0.85f, 0.0f};
// The eye is kept this far from any surface, so the near plane never cuts
// into a wall; and never nearer the target than the minimum.
constexpr float kEyeRadius = 0.3f;
constexpr float kMinimumDistance = 0.05f;
// Units per second the eye backs out again once the way is clear.
constexpr float kBackOutSpeed = 4.0f;
// Radians the eye rises above the pitch when the way behind the player is
// wholly blocked, the steepest the eye ever looks down, and how fast the
// lift follows, per second.
constexpr float kMostLift = 1.35f;
constexpr float kHighestEyePitch = 1.35f;
constexpr float kLiftSpeed = 3.0f;

xm::mat4 ShoulderAnchor(const Player& player) { return xm::Multiply(xm::Translation(kShoulder), PlayerWorld(player)); }
}  // namespace

xm::mat4 PlayerWorld(const Player& player) {
  if (!player.body) return xm::mat4(1.0f);
  return xm::Multiply(xm::mat4(player.body->renderRotation), xm::Translation(player.body->position));
}

void FollowPlayer(Camera& camera, const Player& player) { camera.Update(ShoulderAnchor(player)); }

void KeepCameraClear(Camera& camera, const Player& player, const PhysicsWorld& physics, float dt) {
  // A player pressed into a wall can carry the look-at point into it: look
  // from just outside instead, or every eye along the way would be inside.
  const xm::vec3 target = Camera::TargetOf(ShoulderAnchor(player));
  const xm::vec3 pivot = physics.ClearOfBodies(target, kEyeRadius, player.body.get());
  camera.targetShift = pivot - target;
  const auto clearance = [&](float raise) {
    return std::max(kMinimumDistance, physics.SphereCast(pivot, camera.EyeDirection(raise), Camera::kFullDistance,
                                                         kEyeRadius, player.body.get()));
  };
  // The more the way behind the player is blocked, the higher the eye goes,
  // so it looks down over the player from further away instead of from
  // right behind its head; gently, so the view does not jump.
  const float blocked = 1.0f - clearance(0.0f) / Camera::kFullDistance;
  const float wantedLift = std::min(kMostLift * blocked, std::max(0.0f, kHighestEyePitch - camera.pitch));
  const float liftStep = kLiftSpeed * dt;
  camera.lift = std::clamp(wantedLift, camera.lift - liftStep, camera.lift + liftStep);
  const float clear = clearance(camera.lift);
  // In at once, so no frame shows the inside of a wall; out gently, so an
  // obstacle that comes and goes (a trunk passing by) does not make the
  // view jump back and forth.
  camera.distance = clear < camera.distance ? clear : std::min(clear, camera.distance + kBackOutSpeed * dt);
}
