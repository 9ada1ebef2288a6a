/*
 * Drives a melee robot that closes on its chase point, strikes from within reach and keeps its hit
 * spheres on its body. Setup must come first, then Think runs once a frame. TestRange sets
 * inAttackRange, which Attack reads in the same frame and Chase in the next, so a robot in reach
 * stops steering until its target moves away.
 */
#include "enemies/target.h"

#include "enemies/enemy_frame.h"
#include "platform/random.h"
#include "world/game_clock.h"

namespace {
const char* const kEngageVoiceLine = "Assets/Audio/EnemyEffects/VoiceLines/MeleeEnemy/EngagePinching.wav";
constexpr float kVoiceVolume = 0.7f;
constexpr float kFrozenHeight = 2.0f;
const glm::vec3 kHeadAtSetup{0.0f, 3.5f, 0.0f};
const glm::vec3 kHeadOffset{0.0f, 1.5f, 0.0f};

// Keeps accelerating while already moving along d (scaled by share), else
// turns the velocity straight onto d.
void Pursue(glm::vec3& velocity, const glm::vec3& d, float speed, float dt, float share) {
  // The vector d is not normalised, so the pull grows with distance. From rest the dot product is
  // 0 and the velocity is set outright: d 10 units long at speed 0.5 and share 1 gives 5 units per
  // second, and later frames add to that.
  if (glm::dot(speed * d, velocity) >= 0.7f)
    velocity += d * speed * dt * 1.4f * share;
  else
    velocity = d * speed * share;
}
}  // namespace

bool Target::Setup(gpu::Device* gpuDevice, const std::string& meshPath, const glm::vec3& spawnPosition,
                   uint32_t waveNumber) {
  device = gpuDevice;
  health = 25.0f * static_cast<float>(waveNumber) + 75.0f;
  LoadModel(meshPath, device);
  if (!model) return false;
  body->position = spawnPosition;
  AddHitSphere(spawnPosition, 0.7f);
  AddHitSphere(spawnPosition + kHeadAtSetup, 0.5f);
  inAttackRange = false;
  speed = DrawChaseGain();
  return true;
}

void Target::RunFrame(float dt, const EnemyFrame& frame) {
  Think(dt, frame.shots.player, frame.shots.sounds, frame.shots.engine);
}

void Target::Think(float dt, Player& player, SoundList& sounds, platform::AudioEngine* engine) {
  if (frozen) {
    body->position.y = kFrozenHeight;
    CountFreeze(dt);
  } else {
    TickTimers(dt);
    GameObject::Update(dt);
    if (!inAttackRange) Chase(dt, ChasePoint(player));
    TestRange(player, sounds, engine);
    if (inAttackRange) Attack(player, sounds, engine);
    ExpireHitFlash();
  }
  UpkeepFreezeEffect();
  ClampGroundVelocity();
  FollowBody();
}

void Target::Chase(float dt, const glm::vec3& point) {
  const glm::vec3 d = point - body->position;
  // A hit flash suspends the full pursuit, but a stagger still steers at half share, and without a
  // flash both run in one frame.
  if (!hitFlash) {
    body->direction = d;
    Pursue(body->velocity, d, speed, dt, 1.0f);
  }
  if (!staggered) return;
  body->direction = d;
  Pursue(body->velocity, d, speed, dt, 0.5f);
  staggerTimer -= dt;
  if (staggerTimer > 0.0f) return;
  staggerTimer = 0.0f;
  staggered = false;
}

void Target::TestRange(const Player& player, SoundList& sounds, platform::AudioEngine* engine) {
  if (glm::length(ChasePoint(player) - body->position) > kReach) {
    inAttackRange = false;
    UseClip(kWalkClip);
    return;
  }
  UseClip(kAttackClip);
  inAttackRange = true;
  if (player.decoyActive) return;
  // The draw stands before the voiceLinePlayed test, so it is taken even after the line has
  // played; swapping them would shift every later random draw.
  if (platform::Rand() % 1000 != 0 || voiceLinePlayed) return;
  PlayWorldSound(sounds, engine, kEngageVoiceLine, body->position, kVoiceVolume);
  voiceLinePlayed = true;
}

void Target::Attack(Player& player, SoundList& sounds, platform::AudioEngine* engine) {
  const double now = game_clock::NowMs();
  if (now < lastAttackTime + kStrikeIntervalMs) return;
  if (!player.decoyActive) {
    player.TakeDamage(kStrikeDamage);
    const int line = platform::Rand() % 50;
    // Draws 0 to 5 of 50 play a line, so the table needs at least six entries.
    if (line <= 5) PlayWorldSound(sounds, engine, kPlayerHitVoiceLines[line], player.body->position, kVoiceVolume);
  }
  // A strike on the decoy restarts the interval too.
  lastAttackTime = now;
}

void Target::UseClip(std::size_t slot) {
  if (slot < clips.size()) currentClip = clips[slot].get();
}

void Target::FollowBody() {
  // A Setup whose mesh did not load returns before adding spheres.
  if (hitSpheres.empty()) return;
  hitSpheres[0].center = body->position;
  if (hitSpheres.size() > 1) hitSpheres[1].center = body->position + kHeadOffset;
}
