// Player: the cyborg the user steers. A GameObject whose body is the box the
// physics world pushes around and whose `jointMatrices` hold the two-layer
// pose (legs from the walk clip, upper body from the upper clip).
//
// Units: world units and seconds; health, gold and points are whole numbers.
// Ownership: the player owns its weapons, its sounds, its listener, its
// decoy and its status effects; `currentWeapon` points into `weapons` and the
// clip pointers into `clips`, all valid until Release. The body must be taken
// out of the PhysicsWorld lists before Release (see ReleasePlayer).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/particle_emitter.h"
#include "platform/audio_3d.h"
#include "player/player_sounds.h"
#include "player/weapon.h"
#include "gfx/fire_visual.h"
#include "world/game_object.h"

// The clip slots in the order the set-up loads them.
namespace player_clips {
constexpr std::size_t PistolIdle = 0, WalkBack = 1, WalkBackRight = 2, WalkBackLeft = 3, WalkForward = 4,
                      WalkForwardLeft = 5, WalkForwardRight = 6, WalkLeft = 7, WalkRight = 8, PistolReload = 9,
                      PistolShot = 10, MachineGunIdle = 11, MachineGunReload = 12, MachineGunShot = 13,
                      SubMachineGunIdle = 14, SubMachineGunReload = 15, SubMachineGunShot = 16, MeleePistol = 17,
                      MeleeSubMachineGun = 18, MeleeMachineGun = 19, Count = 20;
}  // namespace player_clips

// The files of the clip slots, index = slot.
extern const char* const kPlayerClipFiles[player_clips::Count];

class Player : public GameObject {
 public:
  Player() = default;

  void TakeDamage(int32_t amount) { health -= amount; }
  void AddPoints(int32_t n) { points += n; }
  void AddGold(int32_t n);
  void SelectWeapon(std::size_t i);
  void SetUpperClip(std::size_t slot) { upperClip = ClipAt(slot); }
  void SetWalkClip(std::size_t slot) { walkClip = ClipAt(slot); }
  // Starts a shot, reload or melee clip on the upper layer.
  void PlayActionClip(std::size_t slot);

  void SetWebbed() { webbed = true; }
  void SetPoisoned() { poisoned = true; }
  void SetBurning() { burning = true; }
  void SetDamageBuffTime(float seconds) { damageBuffTime = seconds; }
  // The super ability, only while it is available: the hover sound starts
  // (at `volume`, effects x global) and the decoy stands where the player
  // stands for 10 s; the ability is spent until the shop sells it again.
  void UseDecoy(float volume);

  // Per-frame logic of the playing frame: clocks, status effects, the pose.
  // The device is used to create the frost effect and the flames.
  void Update(float dt, gpu::Device* device);
  using GameObject::Update;

  // Frees the base, the effects, the decoy, the sounds and the weapons. The
  // statistics file is written by the caller before this (it needs the
  // counters and the weapons).
  void Release() override;

  // The clip in `slot`, or null when the slot was not loaded.
  AnimationClip* ClipAt(std::size_t slot) const { return slot < clips.size() ? clips[slot].get() : nullptr; }
  // The idle slot of the current upper clip family (0 pistol, 1 sub machine
  // gun, 2 machine gun).
  std::size_t FamilyIdleSlot() const;

  AnimationClip* previousUpperClip = nullptr;
  Weapon* currentWeapon = nullptr;
  std::vector<std::unique_ptr<Weapon>> weapons;  // index = weapon number
  float fireCooldown = 0.0f;
  float damageBuffTime = 0.0f;
  AlignedBox hurtBox;  // shots, pickups, mud and fires test against it
  int32_t health = 500;
  int32_t maxHealth = 500;
  bool inMud = false;
  bool webbed = false;
  bool unlimitedAmmo = false;
  float unlimitedAmmoTime = 0.0f;
  float webTime = 0.0f;
  bool frozen = false;
  bool poisoned = false;
  float poisonDuration = 0.0f, poisonTick = 0.0f;
  float frozenTime = 5.0f;
  float burnTick = 0.0f, burnDuration = 0.0f;
  int32_t points = 0;
  int32_t gold = 0;
  int32_t totalGoldEarned = 0;
  bool actionClipPlaying = false;
  bool weaponClipResetPending = false;
  bool burning = false;
  std::unique_ptr<ParticleEmitter> frostEffect;
  // The flames on the player while burning; one that failed to load stays
  // (not drawn) until the burn ends, so it is not reloaded every frame.
  std::unique_ptr<FireVisual> fireEffect;
  std::unique_ptr<PlayerSounds> sounds;
  std::unique_ptr<platform::AudioListener> listener =
      std::make_unique<platform::AudioListener>(platform::AudioListener{{0, 0, 0}, {0, 0, -1}, {0, 1, 0}});
  bool superAvailable = true;
  bool decoyActive = false;
  std::unique_ptr<GameObject> decoy;
  float decoyTime = 15.0f;
  int32_t currentWeaponNumber = 0;
  int32_t upperClipFamily = 0;
  int32_t enemiesKilled = 0, upgradesPurchased = 0, headshotHits = 0, headshotKills = 0, bodyShotHits = 0,
          bodyShotKills = 0, meleeHits = 0, meleeKills = 0;
  float meleeDamage = 15.0f;
  float timeSurvived = 0.0f;
  // Slot 0 once the clips are loaded (the set-up sets it).
  AnimationClip* upperClip = nullptr;
  AnimationClip* walkClip = nullptr;

 private:
  void FinishActionClip(float dt);
  void AnimateLayers(float dt);
  void CountDownBuffs(float dt);
  void UpdateDecoy(float dt);
  void UpdateFrost(float dt, gpu::Device* device);
  void UpdateFlames(gpu::Device* device);
  void UpdateDamageOverTime(float dt);
};
