// The player's per-frame bookkeeping, in the order the playing frame relies
// on: listener, clamps, animation, buffs, decoy, hurt box, status effects.
#include <algorithm>

#include "player/player.h"
#include "player/player_pose.h"
#include "world/arena_bounds.h"

namespace {

constexpr float kGroundHeight = 1.0f;
constexpr float kFrozenSeconds = 5.0f;
constexpr float kWebSeconds = 5.0f;
constexpr float kDamageTickSeconds = 1.5f;
constexpr float kDamageOverTimeSeconds = 10.0f;
constexpr int32_t kDamagePerTick = 3;
// Update lifts the pistol's reserve back to at least this each frame, so it never runs out.
constexpr int32_t kPistolReserve = 999;
const glm::vec3 kHurtBoxOffset{0.0f, 2.0f, 0.0f};

// One damage-over-time effect (poison or fire): a tick of damage every 1.5 s
// until 10 s have passed.
void TickDamageOverTime(bool& active, float& tick, float& duration, int32_t& health, float dt) {
  if (!active) return;
  tick += dt;
  if (tick >= kDamageTickSeconds) {
    health -= kDamagePerTick;
    // The overshoot past 1.5 s is dropped. With steps of 0.5 s, ticks fall at 1.5, 3, 4.5, 6, 7.5
    // and 9 s: 6 x 3 = 18 damage in all.
    tick = 0.0f;
  }
  // Setting the flag again during the effect does not restart this clock.
  duration += dt;
  if (duration >= kDamageOverTimeSeconds) {
    active = false;
    tick = duration = 0.0f;
  }
}

}  // namespace

void Player::Update(float dt, gpu::Device* device) {
  if (!body) return;
  listener->position = body->position;
  // Damage over time runs near the end of Update, so health can stay below zero until this clamp
  // in the next call.
  health = std::max(health, 0);
  gold = std::max(gold, 0);
  body->position.y = std::max(body->position.y, kGroundHeight);
  body->position = InsideWalls(body->position, body->box.halfExtents.x);
  if (upperClip && walkClip) {
    FinishActionClip(dt);
    AnimateLayers(dt);
    // Must follow AnimateLayers, because the blend evaluates both clips at the playback times set
    // there.
    BlendTwoLayerPose(*upperClip, *walkClip, limbOfJoint, jointMatrices);
  }
  if (currentWeapon && currentWeapon->kind == WeaponKind::Pistol)
    currentWeapon->reserve = std::max(currentWeapon->reserve, kPistolReserve);
  CountDownBuffs(dt);
  UpdateDecoy(dt);
  // Taken after the position clamps and before UpdateFrost, which places the frost at this centre.
  hurtBox.center = body->position + kHurtBoxOffset;
  UpdateFrost(dt, device);
  UpdateFlames(device);
  health = std::min(health, maxHealth);
  if (webbed) {
    webTime += dt;
    if (webTime >= kWebSeconds) {
      webbed = false;
      webTime = 0.0f;
    }
  }
  UpdateDamageOverTime(dt);
  if (currentWeapon) currentWeapon->timeInHand += dt;
}

void Player::FinishActionClip(float dt) {
  // Looks one step ahead: at 0.99 s of a 1 s clip, a dt of 0.02 ends the action now.
  if (!actionClipPlaying || upperClip->playbackTime + dt <= upperClip->Duration()) return;
  upperClip->AdvanceTime(dt);
  const bool knownFamily = upperClipFamily >= 0 && upperClipFamily <= 2;
  if (knownFamily) SetUpperClip(FamilyIdleSlot());
  // For a known family the gun returns to its idle clip only if a reset is pending; for an unknown
  // one it always does, while the arm keeps its clip.
  if (currentWeapon && (weaponClipResetPending || !knownFamily) && !currentWeapon->clips.empty())
    currentWeapon->currentClip = currentWeapon->clips[kWeaponIdleClip].get();
  if (knownFamily) {
    weaponClipResetPending = false;
    if (currentWeapon) currentWeapon->shotPlaying = false;
  }
  actionClipPlaying = false;
}

void Player::AnimateLayers(float dt) {
  // Freezing stops both body layers, the gun's clip and the reload timer together, so a reload
  // resumes where it was after the thaw.
  if (frozen) return;
  upperClip->AdvanceTime(dt);
  walkClip->AdvanceTime(dt);
  if (!currentWeapon) return;
  // The gun's clip follows the arm that holds it.
  if (currentWeapon->currentClip) currentWeapon->currentClip->Evaluate(upperClip->playbackTime);
  if (!currentWeapon->reloading) return;
  currentWeapon->reloadTimer -= dt;
  if (currentWeapon->reloadTimer <= 0.0f) CompleteReload(*currentWeapon);
}

void Player::CountDownBuffs(float dt) {
  if (damageBuffTime > 0.0f) damageBuffTime = std::max(damageBuffTime - dt, 0.0f);
  if (!unlimitedAmmo) return;
  unlimitedAmmoTime -= dt;
  if (unlimitedAmmoTime > 0.0f) return;
  unlimitedAmmoTime = 0.0f;
  unlimitedAmmo = false;
}

void Player::UpdateDecoy(float dt) {
  // Runs even while the decoy is not active; only the countdown and the hover sound depend on
  // decoyActive.
  if (decoy) decoy->GameObject::Update(dt);
  if (!decoyActive) return;
  decoyTime -= dt;
  platform::SoundEffectInstance* hover = sounds ? sounds->Instance(PlayerSound::Hover) : nullptr;
  if (hover && decoy && decoy->body) {
    platform::AudioEmitter emitter;
    emitter.position = decoy->body->position;
    // Uses the listener position that Update has set from the body earlier in the same call.
    hover->Apply3D(*listener, emitter);
  }
  if (decoyTime > 0.0f) return;
  if (hover) hover->Stop();
  decoyTime = 0.0f;
  decoyActive = false;
}

void Player::UpdateFrost(float dt, gpu::Device* device) {
  if (frozen) {
    frozenTime -= dt;
    if (frozenTime <= 0.0f) {
      frozen = false;
      // Refilled on thawing, so the next freeze needs only the flag. As the clock runs before the
      // effect checks, the frost is freed in the same call that ends the freeze.
      frozenTime = kFrozenSeconds;
    }
  }
  if (frozen && !frostEffect && device) {
    frostEffect = std::make_unique<ParticleEmitter>();
    if (!frostEffect->InitializeStatus(device, "Assets/SuperSnowflake.dds", hurtBox.center, {0.0f, 1.0f, 1.0f}, true))
      frostEffect.reset();
  }
  if (!frozen && frostEffect) {
    frostEffect->Shutdown();
    frostEffect.reset();
  }
  if (frostEffect) frostEffect->position = hurtBox.center;  // the frost goes where the player is pushed
}

void Player::UpdateFlames(gpu::Device* device) {
  if (burning && !fireEffect) {
    fireEffect = std::make_unique<FireVisual>();
    fireEffect->Initialize(device);
  }
  // The burn ends in UpdateDamageOverTime, which runs later, so the flames go in the next Update.
  if (!burning) fireEffect.reset();
}

void Player::UpdateDamageOverTime(float dt) {
  // Poison and fire keep separate clocks, so with both active each takes its own 3 health per
  // tick.
  TickDamageOverTime(poisoned, poisonTick, poisonDuration, health, dt);
  TickDamageOverTime(burning, burnTick, burnDuration, health, dt);
}
