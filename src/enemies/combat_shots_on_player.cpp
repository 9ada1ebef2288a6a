// The robots' shots reaching the player: damage with a hurt line, the web
// and the poison, and the arrow showing where a boss shot came from.
#include "enemies/combat_rewards.h"
#include "platform/random.h"
#include "world/shot_hits.h"

namespace {

constexpr int32_t kShotDamage = 10;
constexpr float kIndicatorSeconds = 5.0f;

// r in [0, sides - 1]; the first six values pick a hurt line.
void MaybeSayHurt(const CombatWorld& world, int sides) {
  const int line = platform::Rand() % sides;
  if (line < 6)
    PlayWorldSound(world.sounds, world.engine, kPlayerHitVoiceLines[line], world.player.body->position, world.volume);
}

// The body keeps the camera's backward vector, so a shot travelling along
// it came from ahead (0); 1 for one from a side, 2 for one from behind.
int IndicatorFor(const glm::vec3& facing, const glm::vec3& travel) {
  if (glm::length(facing) == 0.0f || glm::length(travel) == 0.0f) return 1;
  const float d = glm::dot(glm::normalize(facing), glm::normalize(travel));
  if (d >= 0.5f) return 0;
  return d > -0.5f ? 1 : 2;
}

}  // namespace

bool HitPlayerWithShot(Bullet& shot, const CombatWorld& world) {
  Player& player = world.player;
  if (!shot.body || !player.body) return false;
  if (!PathReachesBox(shot.Path(), player.hurtBox)) return false;
  if (shot.IsTagged(bullet_tags::Enemy)) {
    if (float* timer = world.hitIndicatorTimers[IndicatorFor(player.body->direction, shot.body->velocity)])
      *timer = kIndicatorSeconds;
    player.TakeDamage(kShotDamage);
    MaybeSayHurt(world, 100);
  } else if (shot.IsTagged(bullet_tags::Web)) {
    if (!player.webbed) player.SetWebbed();
  } else if (shot.IsTagged(bullet_tags::Poison)) {
    if (!player.poisoned) player.SetPoisoned();
  } else if (shot.IsTagged(bullet_tags::Sniper)) {
    player.TakeDamage(kShotDamage);
    MaybeSayHurt(world, 50);
  } else {
    return false;
  }
  shot.finished = true;
  return true;
}

bool CombatBulletRules::HitPlayer(Bullet& bullet) { return HitPlayerWithShot(bullet, world); }
