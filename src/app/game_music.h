// How the states start and stop the looping music: started tracks loop
// (one already playing is left as it is), stopped ones cut off at once.
// A missing instance is ignored.
#pragma once

#include <memory>

#include "platform/audio_sound_effect_instance.h"

inline void PlayLooped(const std::unique_ptr<platform::SoundEffectInstance>& music) {
  if (music) music->Play(true);
}

inline void StopAtOnce(const std::unique_ptr<platform::SoundEffectInstance>& music) {
  if (music) music->Stop(true);
}
