/*
 * Keeps a sound's samples in memory and its OpenAL buffer on the engine's context, and passes
 * creation, release and detaching on to its instances. The engine drives the buffer's life through
 * CreateDeviceObjects and ReleaseDeviceObjects. Play hands the buffer to the engine, whereas an
 * instance plays it through a source of its own.
 */
#include "platform/audio_sound_effect.h"

#include <algorithm>
#include <cstdio>

#include "platform/audio_engine.h"
#include "platform/audio_openal.h"

namespace platform {
namespace {

ALenum BufferFormat(const WaveData& wave) {
  // Any depth other than 8 is treated as 16 bits, and any channel count other than 1 as stereo.
  if (wave.bitsPerSample == 8) return wave.channels == 1 ? AL_FORMAT_MONO8 : AL_FORMAT_STEREO8;
  return wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

}  // namespace

SoundEffect::SoundEffect(AudioEngine* audioEngine, const std::string& fileName) : engine(audioEngine) {
  std::string error;
  loaded = LoadWaveFile(fileName, wave, error);
  if (!loaded) {
    std::fprintf(stderr, "Audio: cannot load \"%s\": %s; the game goes on without this sound\n", fileName.c_str(),
                 error.c_str());
    wave = {};
  }
  // A sound that failed to load registers too; with loaded false it never gets a buffer.
  if (engine) engine->Register(this);
  CreateDeviceObjects();
}

SoundEffect::~SoundEffect() {
  // Instance Detach doesn't call Unregister, so the list keeps its shape during this loop.
  for (SoundEffectInstance* instance : instances) instance->Detach();
  ReleaseDeviceObjects();
  if (engine) engine->Unregister(this);
}

void SoundEffect::Play() {
  if (engine && buffer != 0) engine->PlayOneShot(buffer);
}

std::unique_ptr<SoundEffectInstance> SoundEffect::CreateInstance(SoundEffectInstanceFlags flags) {
  return std::unique_ptr<SoundEffectInstance>(new SoundEffectInstance(this, flags));
}

bool SoundEffect::MakeCurrent() const { return engine && engine->MakeCurrent(); }

void SoundEffect::CreateDeviceObjects() {
  if (!loaded || !MakeCurrent()) return;
  alGetError();
  alGenBuffers(1, &buffer);
  alBufferData(buffer, BufferFormat(wave), wave.samples.data(), static_cast<ALsizei>(wave.samples.size()),
               wave.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    std::fprintf(stderr, "Audio: OpenAL refused a sound of %zu bytes; it is not played\n", wave.samples.size());
    alDeleteBuffers(1, &buffer);
    buffer = 0;
    return;
  }
  // Comes after the buffer is filled, because each instance attaches it to its new source.
  for (SoundEffectInstance* instance : instances) instance->CreateDeviceObjects();
}

void SoundEffect::ReleaseDeviceObjects() {
  // Instance sources, then one-shots, then the buffer: it can't be deleted while a source uses it.
  for (SoundEffectInstance* instance : instances) instance->ReleaseDeviceObjects();
  if (buffer == 0 || !MakeCurrent()) return;
  engine->StopOneShots(buffer);
  alDeleteBuffers(1, &buffer);
  buffer = 0;
}

void SoundEffect::Detach() {
  // Must precede clearing engine, which MakeCurrent and StopOneShots need.
  ReleaseDeviceObjects();
  engine = nullptr;
}

void SoundEffect::Unregister(SoundEffectInstance* instance) { std::erase(instances, instance); }

}  // namespace platform
