// The spider boss's phase changes, its shots and its voice.
#include "enemies/boss.h"
#include "platform/random.h"
#include "world/game_clock.h"

namespace {
const std::string kVoiceFolder = "Assets/Audio/EnemyEffects/VoiceLines/SpiderBoss/";
constexpr float kVoiceVolume = 0.7f;
constexpr float kGunLeadDivisor = 4.0f, kBallLeadDivisor = 3.0f;
constexpr float kGunHeight = 9.75f, kBallHeight = 3.0f;
constexpr float kGunAimScale = 3.5f, kGunSpeed = 3.5f;
constexpr float kBallAimScale = 2.0f, kBallSpeed = 2.5f;
}  // namespace

// Think calls this on every frame while changingPhase is set, and the phase's attacks are skipped
// meanwhile. The cycle runs Chase, Spin, Climb and back to Chase.
void Boss::ChangePhase(const ShotWorld& world) {
  switch (attackPhase) {
    case BossPhase::Climb:
      // Straight down from the tree; the chase starts once it has landed.
      if (body->position.y > kDeathHeight) Head({0.0f, kDeathHeight - body->position.y, 0.0f});
      // Returning with changingPhase still set makes the next frame continue the descent. The fall
      // speed shrinks with the height left above 2.0, so landing counts from 2.5 instead of
      // waiting for a height it only creeps toward.
      if (body->position.y > kLandedHeight) return;
      attackPhase = BossPhase::Chase;
      changingPhase = climbing = engaged = false;
      climbTarget = glm::vec3(0.0f);
      shotsLeft = kBurstShots;
      return MaybeSay(world, "EngagingBoss.wav");
    case BossPhase::Chase:
      attackPhase = BossPhase::Spin;
      changingPhase = climbing = engaged = false;
      return MaybeSay(world, "AccessingWeaponsArray.wav");
    case BossPhase::Spin:
      attackPhase = BossPhase::Climb;
      // The poison shot sets phaseChangeForced during the spin, so it is cleared here; left set,
      // it would make Think start another change on the next frame.
      changingPhase = phaseChangeForced = climbing = engaged = false;
      return MaybeSay(world, "BetterVantage.wav");
  }
}

// The lead grows with the square of the player's speed and shrinks with distance. With divisor 4,
// speed 8 and distance 4 it is 64 * 4 / 256 = 1, added to both x and z.
glm::vec3 Boss::Aim(const Player& player, float leadDivisor) const {
  glm::vec3 d = player.body->position - body->position;
  if (platform::Rand() % 3 != 0) return d;
  const float speedSquared = glm::dot(player.body->velocity, player.body->velocity);
  const glm::vec3 scaled = leadDivisor * d;
  if (glm::dot(scaled, scaled) == 0.0f) return d;  // standing on the boss: nothing to lead
  const float lead = speedSquared * glm::length(d) / glm::dot(scaled, scaled);
  d.x += lead;
  d.z += lead;
  return d;
}

Bullet& Boss::Launch(const ShotWorld& world, const char* mesh, const glm::vec3& direction, float startHeight,
                     const char* tag, float shotSpeed, PositionalSound& sound, const glm::vec3& flashColor) {
  // startHeight is a world height, not an offset from the body: the gun's 9.75 is 2.75 above a
  // boss sitting at the tree top of 7.
  const glm::vec3 start{body->position.x, startHeight, body->position.z};
  Bullet& shot = LaunchEnemyShot(world, mesh, direction, start, tag, shotSpeed);
  sound.instance->Stop(true);
  sound.PlayAt(body->position, world.volume);
  // Bites read the same time, so a web thrown on the way in holds off the first bite for up to a
  // second.
  lastStrikeTime = game_clock::NowMs();
  AddMuzzleFlash(world, shot.body->position, flashColor);
  return shot;
}

// Called each frame at the tree top, so the clock sets the pace. A full burst of 30 spans at least
// 8.7 s from first shot to last; the first climb starts with the 20 shots set in the header.
void Boss::FireGun(const ShotWorld& world) {
  if (game_clock::NowMs() >= lastStrikeTime + kGunIntervalMs && !gunCooling) {
    const glm::vec3 d = Aim(world.player, kGunLeadDivisor);
    Launch(world, "Assets/PlayerBullet.mesh", kGunAimScale * d, kGunHeight, bullet_tags::Enemy, kGunSpeed, *gunSound,
           {1.0f, 1.0f, 0.0f});
    if (--shotsLeft == 0) {
      gunCooling = true;
      coolStartTime = game_clock::NowMs();
    }
  }
  // Checked after the firing test, so the first shot of the new burst waits for the next call.
  if (gunCooling && game_clock::NowMs() >= coolStartTime + kGunPauseMs) {
    gunCooling = false;
    shotsLeft = kBurstShots;
  }
}

void Boss::ShootWeb(const ShotWorld& world) {
  const glm::vec3 d = Aim(world.player, kBallLeadDivisor);
  Launch(world, "Assets/Sphere.mesh", kBallAimScale * d, kBallHeight, bullet_tags::Web, kBallSpeed, *webSound,
         {1.0f, 1.0f, 1.0f});
}

void Boss::ShootPoison(const ShotWorld& world) {
  const glm::vec3 d = Aim(world.player, kBallLeadDivisor);
  Launch(world, "Assets/PoisonSphere.mesh", kBallAimScale * d, kBallHeight, bullet_tags::Poison, kBallSpeed,
         *poisonSound, {0.58f, 0.0f, 0.83f});
  // Think reads this before it runs a phase, so the spin ends on the following frame even with
  // time left on the phase timer.
  phaseChangeForced = true;
}

void Boss::Say(const ShotWorld& world, const char* line) {
  PlayWorldSound(world.sounds, world.engine, kVoiceFolder + line, body->position, kVoiceVolume);
}

void Boss::MaybeSay(const ShotWorld& world, const char* line) {
  if (platform::Rand() % 4 == 0) Say(world, line);
}
