// A sound loaded from a PCM WAV file, ready to play on an AudioEngine.
//
// Construction never fails: a missing or malformed file is reported once on
// stderr and leaves an effect that plays nothing, so the game goes on
// without that sound. The samples stay in memory so the engine can rebuild
// the OpenAL buffer after a device reset.
//
// Lifetime: instances made by CreateInstance should be destroyed before
// their effect; an effect destroyed first detaches them and they fall
// silent. The engine may go before the effect (see AudioEngine).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_sound_effect_instance.h"
#include "platform/audio_wav.h"

namespace platform {

class AudioEngine;

class SoundEffect {
 public:
  SoundEffect(AudioEngine* engine, const std::string& fileName);
  ~SoundEffect();
  SoundEffect(const SoundEffect&) = delete;
  SoundEffect& operator=(const SoundEffect&) = delete;

  // Fire and forget at full volume, centred, normal speed. Overlaps any
  // earlier play of the same effect.
  void Play();
  std::unique_ptr<SoundEffectInstance> CreateInstance(SoundEffectInstanceFlags flags = SoundEffectInstance_Default);

  bool IsLoaded() const { return loaded; }

 private:
  friend class AudioEngine;
  friend class SoundEffectInstance;

  bool MakeCurrent() const;
  void CreateDeviceObjects();
  void ReleaseDeviceObjects();
  void Detach();
  void Unregister(SoundEffectInstance* instance);

  AudioEngine* engine;
  WaveData wave;
  bool loaded = false;
  unsigned buffer = 0;  // OpenAL buffer; 0 while silent
  std::vector<SoundEffectInstance*> instances;
};

}  // namespace platform
