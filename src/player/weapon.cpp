/*
 * Builds guns from one constant table of starting values per kind, and holds the release and
 * reload steps that work on a built gun. CreateWeapon and StartingStatsOf read the same row, so
 * the numbers shown for a gun before its unlock are those it is created with.
 */
#include "player/weapon.h"

#include <array>
#include <string>

namespace {

struct WeaponTemplate {
  WeaponStats stats;
  float reloadTime;
  const char* mesh;
  std::array<const char*, 4> clips;
  WeaponPlayerClips playerClips;
};

// The rows stand in the order of WeaponKind's values: pistol 0, sub machine gun 1, machine gun 2.
// A new kind needs its row at the matching index.
const WeaponTemplate& TemplateOf(WeaponKind kind) {
  static const std::array<WeaponTemplate, 3> templates = {{
      {{0.0f, 10.0f, 15, 999}, 1.2f, "Assets/PistolIdle.mesh",
       {"Assets/PistolIdle.anim", "Assets/PistolReload.anim", "Assets/PistolShot.anim", "Assets/PistolMelee.anim"},
       {0, 9, 10, 17}},
      {{0.025f, 20.0f, 30, 350}, 2.16f, "Assets/SubMGunIdle.mesh",
       {"Assets/SubMGunIdle.anim", "Assets/SubMGunReload.anim", "Assets/SubMGunShot.anim", "Assets/SubMGunMelee.anim"},
       {14, 15, 16, 18}},
      {{0.1f, 20.0f, 25, 400}, 2.16f, "Assets/MachineGunIdle.mesh",
       {"Assets/MachineGunIdle.anim", "Assets/MachineGunReload.anim", "Assets/MachineGunShot.anim",
        "Assets/MachineGunMelee.anim"},
       {11, 12, 13, 19}},
  }};
  // A negative kind turns into a huge index here, so one test catches values out of range at both
  // ends; they get the pistol's row.
  const auto index = static_cast<std::size_t>(kind);
  return templates[index < templates.size() ? index : 0];
}

}  // namespace

void Weapon::Release() {
  if (model) model->Release();
  // This pointer refers to an element of `clips`, so it is cleared before the list frees them.
  currentClip = nullptr;
  clips.clear();
}

std::unique_ptr<Weapon> CreateWeapon(WeaponKind kind, gpu::Device* device) {
  const WeaponTemplate& values = TemplateOf(kind);
  auto weapon = std::make_unique<Weapon>();
  weapon->kind = kind;
  weapon->fireInterval = values.stats.fireInterval;
  weapon->damage = values.stats.damage;
  weapon->magazine = weapon->magazineSize = values.stats.magazineSize;
  weapon->reserve = weapon->maxReserve = values.stats.maxReserve;
  weapon->reloadTime = values.reloadTime;
  weapon->model->Load(values.mesh, device);
  // The table lists the clips as idle, reload, shot, melee, and appending them in that order makes
  // the kWeapon...Clip constants valid indices.
  for (const char* clip : values.clips) weapon->clips.push_back(std::make_unique<AnimationClip>(clip));
  weapon->currentClip = weapon->clips[kWeaponIdleClip].get();
  return weapon;
}

WeaponStats StartingStatsOf(WeaponKind kind) { return TemplateOf(kind).stats; }

WeaponPlayerClips PlayerClipsOf(WeaponKind kind) { return TemplateOf(kind).playerClips; }

void CompleteReload(Weapon& weapon) {
  weapon.reloading = false;
  if (!weapon.clips.empty()) weapon.currentClip = weapon.clips[kWeaponIdleClip].get();
  // The rounds left in the magazine are kept. With size 15, 4 loaded and 20 in reserve, the total
  // of 24 gives 15 and 9; with 5 in reserve, the total of 9 gives 9 and 0.
  const int32_t total = weapon.reserve + weapon.magazine;
  weapon.magazine = total < weapon.magazineSize ? total : weapon.magazineSize;
  weapon.reserve = total - weapon.magazine;
}
