/*
 * Drives a robot that chases, arms itself and then counts down to its own blast. RunFrame unpacks
 * the frame's shared lists into Think, which steers first, then tests the distance, then burns the
 * fuse. Nothing in Think puts a lit fuse out, so leaving the lighting distance does not save the
 * player. Setup must run first, since it stores the device that the explosion later uses.
 */
#include "enemies/bomb_enemy.h"

#include "enemies/enemy_frame.h"
#include "platform/random.h"

namespace {
const char* const kTickFile = "Assets/Audio/EnemyEffects/Bomb_Enemy_Ticking3.wav";
const char* const kDontShoot = "Assets/Audio/EnemyEffects/VoiceLines/BombEnemy/DontShootBomb.wav";
const char* const kPresent = "Assets/Audio/EnemyEffects/VoiceLines/BombEnemy/WaitHumanIHaveAPresentForYou.wav";
const char* const kLightingFuses = "Assets/Audio/EnemyEffects/VoiceLines/BombEnemy/LightingFuses.wav";
constexpr float kVoiceVolume = 0.7f;
}  // namespace

BombEnemy::BombEnemy(platform::AudioEngine* engine)
    : Enemy(engine, RobotKind::Bomb), tickSound(std::make_unique<PositionalSound>(kTickFile, engine)) {}

bool BombEnemy::Setup(gpu::Device* gpuDevice, const std::string& meshPath, const glm::vec3& spawnPosition) {
  device = gpuDevice;
  health = 50.0f;
  LoadModel(meshPath, device);
  if (!model) return false;
  body->position = spawnPosition;
  body->mass = 5.0f;
  body->velocity = {1.0f, 1.0f, 1.0f};
  AddHitSphere(spawnPosition, 0.7f);
  speed = 1.0f;
  fuseLit = false;
  return true;
}

void BombEnemy::RunFrame(float dt, const EnemyFrame& frame) {
  const ShotWorld& shots = frame.shots;
  Think(dt, shots.player, shots.sounds, shots.engine, frame.enemies, shots.smokeEffects, frame.debris, shots.volume);
}

void BombEnemy::Think(float dt, Player& player, SoundList& sounds, platform::AudioEngine* engine,
                      std::vector<Enemy*>& enemies, SmokeEffects& smokeEffects, DebrisList& debris, float volume) {
  // A frozen bomb neither moves nor burns its fuse; the countdown resumes where it stopped.
  if (frozen) {
    CountFreeze(dt);
  } else {
    GameObject::Update(dt);
    Roll(dt, player, sounds, engine);
    // Measured to the chase point, so a decoy can light the fuse too. Roll has already run, so the
    // slow approach starts on the next frame.
    if (glm::length(ChasePoint(player) - body->position) <= kLightingDistance) {
      hitFlash = true;  // the lit bomb glows until it goes off
      fuseLit = true;
    }
    if (fuseLit) {
      BurnFuse(dt, player, sounds, engine, volume);
      if (fuseTimer <= 0.0f) Explode(player, enemies, device, smokeEffects, debris);
    }
  }
  ClampGroundVelocity();
  UpkeepFreezeEffect();
  if (!hitSpheres.empty()) hitSpheres[0].center = body->position;
}

void BombEnemy::Roll(float dt, const Player& player, SoundList& sounds, platform::AudioEngine* engine) {
  if (fuseLit) {
    // Once lit it goes for the player itself, slowly; the decoy no longer counts.
    const glm::vec3 d = player.body->position - body->position;
    body->direction = d;
    // Set rather than accumulated, so it slows as it closes in: with speed 1, 3 units away gives
    // 1.5 units per second.
    body->velocity = d * speed * 0.5f;
    return;
  }
  const glm::vec3 d = ChasePoint(player) - body->position;
  body->direction = d;
  body->velocity += d * speed * dt * 1.4f;
  // One draw serves both lines, so they cannot start together.
  const int line = platform::Rand() % 2000;
  if (line == 0) Speak(sounds, engine, kDontShoot);
  if (line == 1) Speak(sounds, engine, kPresent);
}

void BombEnemy::BurnFuse(float dt, Player& player, SoundList& sounds, platform::AudioEngine* engine, float volume) {
  fuseTimer -= dt;
  // The timer starts at zero, so the first tick sounds on the frame the fuse is lit. Later ticks
  // wait for the frame after it runs out: with dt 0.125 they are 0.625 s apart.
  if (tickTimer > 0.0f) {
    tickTimer -= dt;
  } else {
    tickSound->instance->Stop(true);
    tickSound->PlayAt(body->position, volume, player.listener.get());
    tickTimer = kTickSeconds;
  }
  if (platform::Rand() % 1000 == 0) Speak(sounds, engine, kLightingFuses);
}

void BombEnemy::Speak(SoundList& sounds, platform::AudioEngine* engine, const char* file) {
  if (voiceLinePlayed) return;
  PlayWorldSound(sounds, engine, file, body->position, kVoiceVolume);
  voiceLinePlayed = true;
}
