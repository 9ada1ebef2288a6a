#include "enemies/boss.h"

#include <limits>

#include "enemies/enemy_frame.h"
#include "platform/random.h"
#include "world/game_clock.h"

namespace {
const char* const kGunSoundFile = "Assets/Audio/EnemyEffects/Boss_Regular.wav";
const char* const kWebSoundFile = "Assets/Audio/EnemyEffects/Boss_Web.wav";
const char* const kPoisonSoundFile = "Assets/Audio/EnemyEffects/Boss_Poison.wav";
const char* const kHalfHealthLine = "WhyWontYouDie.wav";
const glm::vec3 kHitSphereOffset{0.0f, 2.0f, 0.0f};
constexpr float kWalkClipDistance = 8.0f, kLightAttackDistance = 7.5f;
constexpr float kWebSeconds = 3.0f, kPoisonSeconds = 5.0f;
constexpr float kBitePush = 5.0f;
constexpr float kClimbReach = 4.5f;
constexpr float kClimbAim = 8.0f;  // it climbs toward this height and stops at the tree top
// The crown's reach from the trunk: the climb also carries the boss out to
// it, so that at the top it sits at the crown's edge, not inside it.
constexpr float kCrownClearance = 9.0f;

bool IsUnset(const glm::vec3& point) {
  const float epsilon = std::numeric_limits<float>::epsilon();
  return std::abs(point.x) <= epsilon && std::abs(point.y) <= epsilon && std::abs(point.z) <= epsilon;
}

// The earliest of the nearest trees.
glm::vec3 NearestTree(const glm::vec3& from, const std::vector<GameObject*>& trees) {
  glm::vec3 nearest(0.0f);
  float best = std::numeric_limits<float>::max();
  for (const GameObject* tree : trees) {
    if (!tree || !tree->body) continue;
    const float distance = glm::length(tree->body->position - from);
    if (distance < best) {
      best = distance;
      nearest = tree->body->position;
    }
  }
  return nearest;
}

// The horizontal way from `position` out to the crown's edge around the
// trunk at `tree`; none once there.
glm::vec3 OutToCrownEdge(const glm::vec3& position, const glm::vec3& tree) {
  const glm::vec3 away(position.x - tree.x, 0.0f, position.z - tree.z);
  const float distance = glm::length(away);
  if (distance >= kCrownClearance) return glm::vec3(0.0f);
  const glm::vec3 outward = distance > 1e-4f ? away / distance : glm::vec3(1.0f, 0.0f, 0.0f);
  return outward * (kCrownClearance - distance);
}

}  // namespace

Boss::Boss(platform::AudioEngine* engine)
    : Enemy(engine, RobotKind::SpiderBoss),
      gunSound(std::make_unique<PositionalSound>(kGunSoundFile, engine)),
      webSound(std::make_unique<PositionalSound>(kWebSoundFile, engine)),
      poisonSound(std::make_unique<PositionalSound>(kPoisonSoundFile, engine)) {
  lastStrikeTime = 3.0;
}

void Boss::Release() {
  gunSound.reset();
  webSound.reset();
  poisonSound.reset();
  Enemy::Release();
}

void Boss::RunFrame(float dt, const EnemyFrame& frame) { Think(dt, frame.shots, frame.trees); }

void Boss::Think(float dt, const ShotWorld& world, const std::vector<GameObject*>& trees) {
  TickTimers(dt);
  GameObject::Update(dt);
  phaseTimer -= dt;
  if (phaseTimer <= 0.0f || phaseChangeForced) {
    changingPhase = true;
    phaseTimer = kPhaseSeconds;
  }
  if (health > 0.0f && !changingPhase) {
    switch (attackPhase) {
      case BossPhase::Chase: Chase(dt, world); break;
      case BossPhase::Spin: Spin(dt, world); break;
      case BossPhase::Climb: Climb(world, trees); break;
    }
  }
  if (changingPhase) ChangePhase(world);
  ExpireHitFlash();
  if (health <= 0.0f) Die(dt);
  if (!hitSpheres.empty()) hitSpheres[0].center = body->position + kHitSphereOffset;
  MaybeSayHalfHealthLine(world);
}

// Walks at the player throwing webs; close in, it stands and bites once a
// second, throwing the player back.
void Boss::Chase(float dt, const ShotWorld& world) {
  Player& player = world.player;
  if (!engaged) {
    Head(player.body->position - body->position);
    attackTimer += dt;
    if (attackTimer >= kWebSeconds) {
      ShootWeb(world);
      attackTimer = 0.0f;
    }
  }
  const float distance = glm::length(player.body->position - body->position);
  if (distance > kWalkClipDistance) UseClip(kWalkClip);
  if (distance <= kLightAttackDistance) UseClip(kLightAttackClip);
  if (distance > kBiteReach) {
    engaged = false;
    return;
  }
  engaged = true;
  // Biting, it stands: the walk's velocity would carry it on into the player.
  body->velocity.x = body->velocity.z = 0.0f;
  const double now = game_clock::NowMs();
  if (now < lastStrikeTime + kBiteIntervalMs) return;
  player.body->velocity += (player.body->position - body->position) * kBitePush;
  player.TakeDamage(kBiteDamage);
  lastStrikeTime = now;
}

// Stands spinning the gun; the poison shot ends the phase next frame.
void Boss::Spin(float dt, const ShotWorld& world) {
  attackTimer += dt;
  UseClip(kGunSpinClip);
  if (attackTimer < kPoisonSeconds) return;
  ShootPoison(world);
  attackTimer = 0.0f;
}

// Walks to the nearest tree, goes up it within reach, moving out to the
// crown's edge on the way, and fires from the top, where it stays put.
void Boss::Climb(const ShotWorld& world, const std::vector<GameObject*>& trees) {
  if (!climbing && !engaged) {
    UseClip(kWalkClip);
    if (IsUnset(climbTarget)) climbTarget = NearestTree(body->position, trees);
    Head(climbTarget - body->position);
  }
  if (climbing && !engaged) {
    const glm::vec3 out = OutToCrownEdge(body->position, climbedTree);
    Head({out.x, kClimbAim - body->position.y, out.z});
  }
  if (engaged) {
    FireGun(world);
    UseClip(kGunSpinClip);
    body->position.y = kTreeTop;
    body->velocity.x = body->velocity.z = 0.0f;
  }
  if (glm::length(climbTarget - body->position) <= kClimbReach) {
    climbing = true;
    if (!IsUnset(climbTarget)) climbedTree = climbTarget;
    climbTarget = glm::vec3(0.0f);
  }
  if (body->position.y >= kTreeTop) {
    engaged = true;
    climbing = false;
  }
}

void Boss::Die(float dt) {
  UseClip(kDeathClip);
  body->position.y = kDeathHeight;
  deathTimer -= dt;
  if (deathTimer <= 0.0f) MarkDead();
}

void Boss::MaybeSayHalfHealthLine(const ShotWorld& world) {
  if (halfHealthLinePlayed || platform::Rand() % 2500 != 0) return;
  if (health >= static_cast<float>(maxHealth) * 0.5f) return;
  Say(world, kHalfHealthLine);
  halfHealthLinePlayed = true;
}

void Boss::Head(const glm::vec3& d) {
  body->direction = d;
  body->velocity = d * speed;
}

void Boss::UseClip(std::size_t slot) {
  if (slot < clips.size()) currentClip = clips[slot].get();
}
