/*
 * Sets the volume between stop and play, so nothing restarts at the old level.
 */
#include "audio/play_from_start.h"

void PlayFromStart(platform::SoundEffectInstance& instance, float volume, bool loop) {
  instance.Stop(true);
  instance.SetVolume(volume);
  instance.Play(loop);
}
