// Weapon: one gun the player carries, with its magazine and reserve, the gun
// model held in the player's hand and the gun's own clips (0 idle, 1 reload,
// 2 shot, 3 melee). Times are seconds.
//
// Ownership: the player's weapons list owns every Weapon; a Weapon owns its
// model and clips. `currentClip` points into `clips` and stays valid until the
// weapon is released. Firing and reloading rules live with the weapon logic,
// not here.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/animation_clip.h"
#include "gfx/model.h"
#include "platform/gpu.h"

enum class WeaponKind : int32_t { Pistol = 0, SubMachineGun = 1, MachineGun = 2 };

struct Weapon {
  float fireInterval = 0.0f;
  float damage = 0.0f;
  int32_t magazine = 0;
  int32_t magazineSize = 0;
  int32_t maxReserve = 0;
  int32_t reserve = 0;
  float reloadTime = 0.0f;
  float reloadTimer = 0.0f;
  WeaponKind kind = WeaponKind::Pistol;
  bool reloading = false;
  bool shotPlaying = false;
  std::unique_ptr<Model> model = std::make_unique<Model>();
  std::vector<std::unique_ptr<AnimationClip>> clips;
  AnimationClip* currentClip = nullptr;
  float timeInHand = 0.0f;
  int32_t kills = 0;

  // Frees the gun model's GPU resources and its clips.
  void Release();
};

// The gun clip slots.
constexpr std::size_t kWeaponIdleClip = 0, kWeaponReloadClip = 1, kWeaponShotClip = 2, kWeaponMeleeClip = 3;

// The numbers a new gun of one kind starts with.
struct WeaponStats {
  float fireInterval;  // seconds between shots; 0 for one shot per trigger pull
  float damage;
  int32_t magazineSize;
  int32_t maxReserve;
};
WeaponStats StartingStatsOf(WeaponKind kind);

// A gun of `kind` with its starting numbers, its mesh (GPU buffers with a
// device) and its four clips, the idle clip current. A missing file leaves
// an empty model or clip: the gun then draws or animates nothing.
std::unique_ptr<Weapon> CreateWeapon(WeaponKind kind, gpu::Device* device);

// The player clip slots of a kind's upper-body clips.
struct WeaponPlayerClips {
  std::size_t idle, reload, shot, melee;
};
WeaponPlayerClips PlayerClipsOf(WeaponKind kind);

// Ends a running reload: the idle clip returns and the magazine is filled
// from the reserve as far as the reserve reaches.
void CompleteReload(Weapon& weapon);
