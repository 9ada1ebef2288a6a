/*
 * Fires the current gun: once the trigger and the gun's state allow it, the clips start, a bullet
 * is launched from the muzzle along the camera's aim, and its body is set up and handed to the
 * physics world. The cooldown and the magazine are updated on the way, which limits the next call.
 */
#include "platform/random.h"
#include "player/player_controller.h"
#include "player/weapon_actions.h"
#include "player/weapon_feedback.h"
#include "player/weapon_kinds.h"

namespace {

constexpr const char* kPlayerBulletMesh = "Assets/PlayerBullet.mesh";
// Launch scales the aim by -3 and the speed is -100: 300 units per second
// along the camera's forward vector plus the spread.
constexpr float kAimScale = -3.0f;
constexpr float kShotSpeed = -100.0f;
constexpr float kBodyRadius = 1.1f;

// Maps a draw onto the range from -halfWidth to +halfWidth: a draw of 0 gives the lower end,
// kRandMax the upper one.
float SpreadComponent(float halfWidth) {
  return static_cast<float>(platform::Rand()) / static_cast<float>(platform::kRandMax) * (2.0f * halfWidth) - halfWidth;
}

// Three draws, x then y then z; none for a gun that shoots straight.
glm::vec3 ShotSpread(WeaponKind kind) {
  const float halfWidth = TraitsOf(kind).spreadHalfWidth;
  if (halfWidth == 0.0f) return glm::vec3(0.0f);
  const float x = SpreadComponent(halfWidth);
  const float y = SpreadComponent(halfWidth);
  const float z = SpreadComponent(halfWidth);
  return {x, y, z};
}

bool TriggerAsks(WeaponKind kind, const WeaponControls& controls) {
  return IsAutomatic(kind) ? controls.fireHeld : controls.firePressed;
}

}  // namespace

Bullet* Fire(Player& player, const WeaponControls& controls, const ShotTargets& targets) {
  Weapon* weapon = player.currentWeapon;
  if (player.actionClipPlaying || !weapon || !player.body || !TriggerAsks(weapon->kind, controls)) return nullptr;
  // This needs a loaded round even with unlimited ammunition, which only skips the subtraction
  // further down.
  if (weapon->magazine < 1 || weapon->reloading || player.fireCooldown > 0.0f) return nullptr;

  player.PlayActionClip(PlayerClipsOf(weapon->kind).shot);
  ShowGunClip(*weapon, kWeaponShotClip);
  weapon->shotPlaying = true;
  const glm::vec3 spread = ShotSpread(weapon->kind);
  const glm::vec3 muzzle = xm::TransformCoord(TraitsOf(weapon->kind).muzzleOffset, PlayerWorld(player));

  auto* bullet = new Bullet();
  // The list owns the bullet from here on; the pointer returned at the end is only for looking at
  // it.
  targets.bullets.push_back(bullet);
  // The spread is added before the scaling, so it grows by the same factor as the aim.
  bullet->Launch(targets.device, kPlayerBulletMesh, kAimScale * (targets.camera.forward + spread), muzzle,
                 bullet_tags::Player, kShotSpeed);
  PlayPlayerSound(player, TraitsOf(weapon->kind).shotSound, targets.effectsVolume);
  // The pistol's interval is 0, so only the need for a fresh press and the running shot clip hold
  // it back.
  player.fireCooldown = weapon->fireInterval;

  // Position and sphere centre both start at the muzzle, and the body is filled in before the
  // physics world receives it.
  RigidbodyVolume& body = *bullet->body;
  body.position = muzzle;
  body.mass = 0.0f;
  body.sphere.center = muzzle;
  body.sphere.radius = kBodyRadius;
  body.kind = BodyKind::Sphere;
  if (!player.unlimitedAmmo) weapon->magazine -= 1;
  targets.physics.AddDynamicBody(&body);
  return bullet;
}
