/*
 * Holds the state changes common to the robots: damage, freezing, timers and clip loading. A melee
 * hit starts hitSoundCooldown, which TickTimers must run down each frame before another can land;
 * the flash and freeze begun here are ended by ExpireHitFlash and CountFreeze.
 */
#include "enemies/enemy.h"

#include "world/game_clock.h"

namespace {
const char* const kHitSoundFile = "Assets/Audio/EnemyEffects/Enemy_Hit1.wav";
constexpr float kMeleeCooldown = 0.5f;
}  // namespace

Enemy::Enemy(platform::AudioEngine* engine, RobotKind robotKind)
    : reward(RowOf(robotKind).reward),
      hitSound(std::make_unique<platform::SoundEffect>(engine, kHitSoundFile)),
      hitSoundInstance(hitSound->CreateInstance()),
      kind(robotKind) {}

void Enemy::Release() {
  GameObject::Release();
  if (freezeEffect) freezeEffect->Shutdown();
  freezeEffect.reset();
}

bool Enemy::Setup(gpu::Device*, const std::string&, const glm::vec3&) { return true; }

void Enemy::LoadKindClips() {
  const EnemyKindRow& row = Row();
  for (std::size_t slot = 0; slot < row.clips.size(); ++slot) AddClip(row.clips[slot], slot);
  currentClip = clips[row.firstClip].get();
}

void Enemy::TickTimers(float dt) {
  if (hitSoundCooldown > 0.0f) hitSoundCooldown -= dt;
  // Nothing here clears the latch, and health starts at 0, so a tick before health is set would
  // latch it too.
  if (health <= kLowHealth) lowHealth = true;
}

void Enemy::TakeDamage(float amount, DamageMode mode, float volume) {
  switch (mode) {
    case DamageMode::Plain:
      health -= amount;
      return;
    case DamageMode::Melee:
      // Returning before the subtraction makes the cooldown gate the damage as well as the sound.
      if (hitSoundCooldown > 0.0f) return;
      if (hitSoundInstance) {
        hitSoundInstance->Stop(true);
        hitSoundInstance->SetVolume(volume);
        hitSoundInstance->Play();
      }
      health -= amount;
      MarkHit();
      hitSoundCooldown = kMeleeCooldown;
      return;
  }
}

void Enemy::MarkHit() {
  if (hitFlash) return;
  hitFlash = true;
  hitTime = game_clock::NowMs();
}

// freezeTimer is left alone: a second freeze 6 s into the first still thaws at 10 s. CountFreeze
// gives the mass back.
void Enemy::Freeze() {
  frozen = true;
  if (body) body->mass = 0.0f;
}
