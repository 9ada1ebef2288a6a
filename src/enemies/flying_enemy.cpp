#include "enemies/flying_enemy.h"

#include "enemies/enemy_frame.h"
#include "platform/random.h"

namespace {
const char* const kShootSoundFile = "Assets/Audio/EnemyEffects/Ranged_Enemy_Shoot1.wav";
const char* const kSorryLine = "Assets/Audio/EnemyEffects/VoiceLines/FlyingEnemy/SorryCantStickAround.wav";
const char* const kDieLine = "Assets/Audio/EnemyEffects/VoiceLines/FlyingEnemy/DieMeatBag.wav";
constexpr float kVoiceVolume = 0.7f;
constexpr float kHitSphereRadius = 2.0f;
const glm::vec3 kHitSphereOffset{0.0f, -1.5f, 0.0f};
constexpr float kApproachGain = 1.4f;
constexpr float kHoverHalfWidth = 60.0f, kHoverDepthShift = 5.0f;
}  // namespace

glm::vec3 NewHoverPoint() {
  const float x = kHoverHalfWidth * platform::RandomSpread();
  const float z = kHoverHalfWidth * platform::RandomSpread() + kHoverDepthShift;
  return {x, Drone::kHoverHeight, z};
}

Drone::Drone(platform::AudioEngine* engine, RobotKind droneKind)
    : Enemy(engine, droneKind),
      fireDelay(TraitsOf(droneKind).firstShotDelay),
      shootSound(std::make_unique<PositionalSound>(kShootSoundFile, engine)) {}

bool Drone::Setup(gpu::Device* gpuDevice, const std::string& meshPath, const glm::vec3& spawnPosition,
                  uint32_t waveNumber) {
  device = gpuDevice;
  health = 15.0f * static_cast<float>(waveNumber) + 50.0f;
  LoadModel(meshPath, device);
  if (!model) return false;
  body->position = spawnPosition;
  // Rising from a spawn point or hovering, a drone flies through the
  // player: being immovable, it would otherwise lift the player with it.
  body->collidesWithPlayer = false;
  AddHitSphere(spawnPosition + kHitSphereOffset, kHitSphereRadius);
  speed = DrawChaseGain();
  hoverTarget = NewHoverPoint();
  return true;
}

void Drone::Release() {
  shootSound.reset();
  Enemy::Release();
}

void Drone::RunFrame(float dt, const EnemyFrame& frame) { Think(dt, frame.shots); }

void Drone::Think(float dt, const ShotWorld& world) {
  GameObject::Update(dt);
  if (fireDelay > 0.0f) fireDelay -= dt;
  if (health <= 0.0f) return Fall(dt);
  TickTimers(dt);
  Hover(dt, world);
  FollowBody();
  UpkeepFreezeEffect();
  ExpireHitFlash();
  if (fireDelay <= 0.0f) Shoot(world);
  if (platform::Rand() % 3000 == 0) Speak(world, kDieLine);
}

// Gravity takes the downed drone; the death pass crashes it near the ground,
// else it is finished when the fall has lasted its time.
void Drone::Fall(float dt) {
  body->mass = kFallingMass;
  dyingTimer -= dt;
  FollowBody();
  UpkeepFreezeEffect();
  if (dyingTimer <= 0.0f) MarkDead();
}

// Lingers at the hover point, then picks the next; the velocity is replaced
// every frame, so the drone slows as it arrives.
void Drone::Hover(float dt, const ShotWorld& world) {
  if (glm::length(hoverTarget - body->position) <= kArrivalDistance) {
    retargetTimer -= dt;
    if (retargetTimer <= 0.0f) {
      hoverTarget = NewHoverPoint();
      retargetTimer = kLingerSeconds;
      if (platform::Rand() % 30 == 0) Speak(world, kSorryLine);
    }
  }
  const glm::vec3 d = hoverTarget - body->position;
  body->direction = d;
  body->velocity = d * speed * kApproachGain;
}

void Drone::FollowBody() {
  if (!hitSpheres.empty()) hitSpheres[0].center = body->position + kHitSphereOffset;
}

void Drone::Speak(const ShotWorld& world, const char* file) {
  if (voiceLinePlayed) return;
  PlayWorldSound(world.sounds, world.engine, file, body->position, kVoiceVolume);
  voiceLinePlayed = true;
}
