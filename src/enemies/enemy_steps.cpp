// The per-frame steps shared by the kinds' Think.
#include <glm/glm.hpp>

#include "enemies/enemy.h"
#include "platform/random.h"
#include "world/game_clock.h"

namespace {
const char* const kSnowTexture = "Assets/SuperSnowflake.dds";
constexpr float kMaxGroundSpeed = 15.0f;
constexpr double kFlashClearedTime = 0.8;
}  // namespace

// The decoy counts only while it is active and has a body; otherwise the player's body is read and
// must exist.
glm::vec3 Enemy::ChasePoint(const Player& player) {
  if (player.decoyActive && player.decoy && player.decoy->body) return player.decoy->body->position;
  return player.body->position;
}

float Enemy::DrawChaseGain() {
  // The gain falls as the draw rises: 0 gives 1.0, half of kRandMax gives 0.6 and kRandMax gives
  // 0.2.
  return 1.0f - 0.8f * (static_cast<float>(platform::Rand()) / static_cast<float>(platform::kRandMax));
}

void Enemy::CountFreeze(float dt) {
  freezeTimer += dt;
  if (freezeTimer < kFreezeSeconds) return;
  frozen = false;
  body->mass = kThawedMass;
  // Without this reset the next freeze would thaw on its first counted frame.
  freezeTimer = 0.0f;
}

void Enemy::ExpireHitFlash() {
  // A hit at 5000 ms keeps its flash until the clock reads 5200. MarkHit ignores hits during a
  // flash, so they cannot prolong it.
  if (game_clock::NowMs() < hitTime + kHitFlashMs) return;
  hitFlash = false;
  hitTime = kFlashClearedTime;
}

// Follows `frozen` rather than changing it, so the snow goes at the first call after CountFreeze
// has thawed the robot.
void Enemy::UpkeepFreezeEffect() {
  const glm::vec3 center = GetHitSphere(0).center;
  if (frozen && !freezeEffect) {
    // A texture that fails to load leaves an invisible snow; the state stays
    // consistent with `frozen` either way.
    freezeEffect = std::make_unique<ParticleEmitter>();
    freezeEffect->InitializeStatus(device, kSnowTexture, center, {0.0f, 1.0f, 1.0f}, true);
  } else if (freezeEffect && frozen) {
    freezeEffect->position = center;
  } else if (freezeEffect) {
    freezeEffect->Shutdown();
    freezeEffect.reset();
  }
}

// Each axis is limited alone, so a diagonal run can reach about 21.2. The y velocity is untouched,
// leaving falls and blast lifts as they are.
void Enemy::ClampGroundVelocity() {
  body->velocity.x = glm::clamp(body->velocity.x, -kMaxGroundSpeed, kMaxGroundSpeed);
  body->velocity.z = glm::clamp(body->velocity.z, -kMaxGroundSpeed, kMaxGroundSpeed);
}
