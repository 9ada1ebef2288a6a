// What the player sees and hears of a weapon action: the gun model's clip
// and the player's own sounds. A missing clip or sound is skipped.
#pragma once

#include "audio/play_from_start.h"
#include "player/player.h"

inline void ShowGunClip(Weapon& weapon, std::size_t clip) {
  if (clip < weapon.clips.size()) weapon.currentClip = weapon.clips[clip].get();
}

inline void PlayPlayerSound(const Player& player, PlayerSound sound, float volume) {
  platform::SoundEffectInstance* instance = player.sounds ? player.sounds->Instance(sound) : nullptr;
  if (instance) PlayFromStart(*instance, volume);
}
