// The player's own sounds: shots, reloads, buff cues and the decoy's hover,
// one effect and one instance each, loaded on the engine the player was set
// up with. Without an engine (or with a missing file) a sound stays silent.
// The engine must outlive the sounds or be deleted first (they then fall
// silent).
#pragma once

#include <array>
#include <memory>

#include "platform/audio_engine.h"
#include "platform/audio_sound_effect.h"
#include "platform/audio_sound_effect_instance.h"

enum class PlayerSound {
  PistolShot, SubMachineGunShot, MachineGunShot, DamageBoostStart, DamageBoostEnd, HealthPickup,
  UnlimitedAmmoStart, UnlimitedAmmoEnd, ReloadPistol, ReloadSubMachineGun, ReloadMachineGun, MaxAmmo, Hover,
  Count
};

struct PlayerSounds {
  // Loads every file under "Assets/Audio/PlayerEffects/".
  explicit PlayerSounds(platform::AudioEngine* engine);
  PlayerSounds(const PlayerSounds&) = delete;
  PlayerSounds& operator=(const PlayerSounds&) = delete;

  // Null when the sound could not be made.
  platform::SoundEffectInstance* Instance(PlayerSound sound) const;

  static constexpr std::size_t kCount = static_cast<std::size_t>(PlayerSound::Count);
  std::array<std::unique_ptr<platform::SoundEffect>, kCount> effects;
  std::array<std::unique_ptr<platform::SoundEffectInstance>, kCount> instances;  // destroyed first
};
