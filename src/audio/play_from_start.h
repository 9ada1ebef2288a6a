// How the game starts a sound it owns an instance of: stop it at once, set
// its volume, play it. A sound started again while it plays therefore
// restarts from the beginning at the current volume.
#pragma once

#include "platform/audio_sound_effect_instance.h"

void PlayFromStart(platform::SoundEffectInstance& instance, float volume, bool loop = false);
