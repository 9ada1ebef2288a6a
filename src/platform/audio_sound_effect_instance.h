// One controllable voice of a SoundEffect: play (optionally looped), stop,
// pause, resume, volume and 3D placement.
//
// Made only by SoundEffect::CreateInstance; owned by the caller. The state
// the game sees is kept here, not only in OpenAL, so it survives a device
// reset and a silent engine: a looped instance stays Playing through both,
// a one-shot without output counts as finished at once.
#pragma once

#include "platform/audio_3d.h"

namespace platform {

class SoundEffect;

enum SoundEffectInstanceFlags : unsigned {
  SoundEffectInstance_Default = 0,
  SoundEffectInstance_Use3D = 1,
};

enum class SoundState { Stopped, Playing, Paused };

class SoundEffectInstance {
 public:
  ~SoundEffectInstance();
  SoundEffectInstance(const SoundEffectInstance&) = delete;
  SoundEffectInstance& operator=(const SoundEffectInstance&) = delete;

  // From the start when stopped; a paused instance resumes where it was and
  // a playing one is left unchanged (the loop flag included).
  void Play(bool loop = false);
  // Immediate cuts the sound; otherwise a looped sound ends after its
  // current pass and a one-shot plays out.
  void Stop(bool immediate = true);
  void Pause();
  // Acts only on a paused instance.
  void Resume();
  // Gain factor: 1 is the file's level, 0 silence; negative counts as 0.
  void SetVolume(float volume);
  // The gain last set (1 until then).
  float GetVolume() const { return volume; }
  // Places a 3D instance relative to the listener (see audio_3d.h). Ignored,
  // with a message, on an instance made without SoundEffectInstance_Use3D.
  void Apply3D(const AudioListener& listener, const AudioEmitter& emitter);
  SoundState GetState();

 private:
  friend class SoundEffect;
  SoundEffectInstance(SoundEffect* effect, SoundEffectInstanceFlags flags);

  void CreateDeviceObjects();
  void ReleaseDeviceObjects();
  void Detach();
  bool HasVoice() const;
  void PlaceSource();

  SoundEffect* effect;
  SoundEffectInstanceFlags flags;
  unsigned source = 0;  // OpenAL source; 0 while silent
  SoundState state = SoundState::Stopped;
  bool looped = false;
  float volume = 1.0f;
  SourcePlacement placement;
  int resumeOffset = 0;  // sample frame to continue from after a reset
};

}  // namespace platform
