/*
 * Plays one sound with its own volume, place and loop setting. The wanted settings live in members
 * and are copied to an OpenAL source whenever there is one, so calls made while silent still count
 * once CreateDeviceObjects makes a source. GetState reconciles the stored state with the source,
 * which is how the end of an unlooped sound is noticed.
 */
#include "platform/audio_sound_effect_instance.h"

#include <cstdio>

#include "platform/audio_engine.h"
#include "platform/audio_openal.h"
#include "platform/audio_sound_effect.h"

namespace platform {

SoundEffectInstance::SoundEffectInstance(SoundEffect* owner, SoundEffectInstanceFlags instanceFlags)
    : effect(owner), flags(instanceFlags) {
  effect->instances.push_back(this);
  CreateDeviceObjects();
}

SoundEffectInstance::~SoundEffectInstance() {
  // A detached instance has already given up its source, and its effect may be gone.
  if (!effect) return;
  ReleaseDeviceObjects();
  effect->Unregister(this);
}

bool SoundEffectInstance::HasVoice() const { return source != 0 && effect && effect->MakeCurrent(); }

void SoundEffectInstance::PlaceSource() {
  alSource3f(source, AL_POSITION, placement.position.x, placement.position.y, placement.position.z);
  alSourcef(source, AL_REFERENCE_DISTANCE, placement.referenceDistance);
  alSourcef(source, AL_SOURCE_RADIUS, placement.radius);
}

void SoundEffectInstance::CreateDeviceObjects() {
  // Leaves source at 0 while the effect has no buffer; the effect calls again once it has one.
  if (!effect || effect->buffer == 0 || !effect->MakeCurrent()) return;
  source = NewSource(effect->buffer);
  if (source == 0) return effect->engine->ReportSourceShortage();
  // Stereo files too are heard from their place in the world.
  if ((flags & SoundEffectInstance_Use3D) && alIsExtensionPresent("AL_SOFT_source_spatialize"))
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
  alSourcef(source, AL_GAIN, volume);
  PlaceSource();
  // An offset set before playing takes effect at the next alSourcePlay, so a paused sound
  // continues from here when Resume is called.
  if (resumeOffset > 0) alSourcei(source, AL_SAMPLE_OFFSET, resumeOffset);
  resumeOffset = 0;
  // After a reset a looped sound carries on; a one-shot that was cut is over.
  if (state == SoundState::Playing && looped) {
    alSourcei(source, AL_LOOPING, AL_TRUE);
    alSourcePlay(source);
  } else if (state == SoundState::Playing) {
    state = SoundState::Stopped;
  }
}

void SoundEffectInstance::ReleaseDeviceObjects() {
  if (!HasVoice()) return;
  ALint offset = 0;
  alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
  // Saved for the source made after a reset: a sound paused at sample 30000 resumes there, a
  // stopped one begins at 0.
  resumeOffset = state == SoundState::Stopped ? 0 : offset;
  DeleteSource(source);
}

void SoundEffectInstance::Detach() {
  // Needs effect to reach the context, so the pointer is cleared afterwards.
  ReleaseDeviceObjects();
  effect = nullptr;
}

void SoundEffectInstance::Play(bool loop) {
  // GetState rather than state, so that a one-shot that has run out can be started again.
  const SoundState current = GetState();
  if (current == SoundState::Playing) return;
  // The loop argument is ignored here; a paused sound keeps the setting it was started with.
  if (current == SoundState::Paused) return Resume();
  // Stored before the voice check, so a loop started in silence becomes audible after a reset.
  state = SoundState::Playing;
  looped = loop;
  if (!HasVoice()) return;
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcePlay(source);
}

void SoundEffectInstance::Stop(bool immediate) {
  if (GetState() == SoundState::Stopped) return;
  // A gentle stop only ends the looping and lets the sound run out, with state still Playing until
  // GetState sees the end. A paused sound stops at once either way.
  if (!immediate && state == SoundState::Playing) {
    looped = false;
    if (HasVoice()) alSourcei(source, AL_LOOPING, AL_FALSE);
    return;
  }
  state = SoundState::Stopped;
  looped = false;
  if (HasVoice()) alSourceStop(source);
}

void SoundEffectInstance::Pause() {
  if (GetState() != SoundState::Playing) return;
  state = SoundState::Paused;
  if (HasVoice()) alSourcePause(source);
}

void SoundEffectInstance::Resume() {
  if (state != SoundState::Paused) return;
  state = SoundState::Playing;
  if (HasVoice()) alSourcePlay(source);
}

void SoundEffectInstance::SetVolume(float newVolume) {
  volume = newVolume > 0.0f ? newVolume : 0.0f;  // NaN counts as 0 too
  if (HasVoice()) alSourcef(source, AL_GAIN, volume);
}

void SoundEffectInstance::Apply3D(const AudioListener& listener, const AudioEmitter& emitter) {
  if (!(flags & SoundEffectInstance_Use3D)) {
    static bool reported = false;
    if (!reported) std::fprintf(stderr, "Audio: Apply3D on an instance made without the 3D flag is ignored\n");
    reported = true;
    return;
  }
  // Stored even without a voice, for PlaceSource to apply when a source is made.
  placement = PlaceInListenerSpace(listener, emitter);
  if (HasVoice()) PlaceSource();
}

SoundState SoundEffectInstance::GetState() {
  if (state == SoundState::Playing && !looped) {
    // Without a voice this value stands, so a silent one-shot counts as finished at the next
    // query. Looped sounds skip the check and stay Playing.
    ALint playing = AL_STOPPED;
    if (HasVoice()) alGetSourcei(source, AL_SOURCE_STATE, &playing);
    if (playing == AL_STOPPED) state = SoundState::Stopped;
  }
  return state;
}

}  // namespace platform
