/*
 * Owns the OpenAL device and context and keeps the registered effects usable across a device loss.
 * Update notices the loss and Reset recovers from it, by closing the output, opening it anew and
 * having each effect rebuild its OpenAL objects. A null output means silence. OpenAL calls act on
 * the current context, so methods that touch sources go through MakeCurrent first.
 */
#include "platform/audio_engine.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/audio_openal.h"
#include "platform/audio_sound_effect.h"

namespace platform {

struct AudioEngine::Output {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool reportsDisconnect = false;  // ALC_EXT_disconnect: ALC_CONNECTED can be read
};

namespace {

// More voices than OpenAL's default 256: every enemy owns a few instances
// and a busy wave adds many short positional sounds.
constexpr ALCint MonoSources = 960;
constexpr ALCint StereoSources = 64;

ALCdevice* OpenDevice(bool loopback) {
  if (!loopback) return alcOpenDevice(nullptr);
  // Asked of the null device, because the extension is what opens the loopback device in the first
  // place.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  return alcLoopbackOpenDeviceSOFT(nullptr);
}

std::vector<ALCint> ContextAttributes(bool loopback) {
  std::vector<ALCint> attributes = {ALC_MONO_SOURCES, MonoSources, ALC_STEREO_SOURCES, StereoSources};
  if (loopback) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, AudioEngine::LoopbackSampleRate});
  }
  // OpenAL reads the list up to a zero, so this must stay the last entry.
  attributes.push_back(0);
  return attributes;
}

}  // namespace

AudioEngine::AudioEngine(AudioEngineFlags engineFlags) : flags(engineFlags) {
  if (!OpenOutput()) std::fprintf(stderr, "Audio: no audio device could be opened; the game runs without sound\n");
}

AudioEngine::~AudioEngine() {
  sharedEffects.clear();  // the ones no sound holds go while the engine can still unregister them
  CloseOutput();
  // Effects still listed here are held elsewhere. Detach clears their engine pointer, so that
  // their destructors don't call Unregister on an engine that is gone.
  for (SoundEffect* effect : effects) effect->Detach();
}

bool AudioEngine::OpenOutput() {
  const bool loopback = flags & AudioEngine_Loopback;
  ALCdevice* device = OpenDevice(loopback);
  if (!device) return false;
  ALCcontext* context = alcCreateContext(device, ContextAttributes(loopback).data());
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return false;
  }
  // Gain stays full up to a source's reference distance and then falls as reference over distance:
  // with reference 2, a sound 8 away plays at 2 / 8 = 0.25.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  output = std::make_unique<Output>(Output{device, context, alcIsExtensionPresent(device, "ALC_EXT_disconnect") == ALC_TRUE});
  return true;
}

void AudioEngine::CloseOutput() {
  // With no output there is nothing to close, which lets Reset run again after a failed reopen.
  if (!MakeCurrent()) return;
  for (ALuint& source : oneShots) DeleteSource(source);
  oneShots.clear();
  // Has to happen while the context still exists. Each effect notes its instances' play positions
  // here, and CreateDeviceObjects picks them up after a reset.
  for (SoundEffect* effect : effects) effect->ReleaseDeviceObjects();
  // A context must not be current when it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(output->context);
  alcCloseDevice(output->device);
  output.reset();
}

bool AudioEngine::MakeCurrent() {
  if (!output) return false;
  if (alcGetCurrentContext() != output->context) alcMakeContextCurrent(output->context);
  return true;
}

bool AudioEngine::Update() {
  if (!MakeCurrent()) return false;
  ReapOneShots();
  ALCint connected = ALC_TRUE;
  // Without the extension connected keeps its initial ALC_TRUE, so a loss goes unnoticed and
  // Update goes on returning true.
  if (output->reportsDisconnect) alcGetIntegerv(output->device, ALC_CONNECTED, 1, &connected);
  if (connected) return true;
  criticalError = true;
  if (!lossReported) std::fprintf(stderr, "Audio: the output device was lost; trying to reopen it\n");
  lossReported = true;
  return false;
}

bool AudioEngine::Reset() {
  CloseOutput();
  // A failed reopen keeps criticalError as it was, so a lost device keeps
  // being retried while an engine that never had one stays quietly silent.
  if (!OpenOutput()) return false;
  criticalError = false;
  if (lossReported) std::fprintf(stderr, "Audio: the output device is back\n");
  lossReported = false;
  // Runs only after OpenOutput has made the new context current, since the buffers and sources are
  // created in it.
  for (SoundEffect* effect : effects) effect->CreateDeviceObjects();
  return true;
}

bool AudioEngine::IsAudioDevicePresent() const { return output && !criticalError; }

void AudioEngine::RenderSamples(float* frames, int frameCount) {
  if (output && (flags & AudioEngine_Loopback)) {
    alcRenderSamplesSOFT(output->device, frames, frameCount);
  } else {
    // Two floats per frame: 512 frames clear 1024 values.
    std::fill(frames, frames + 2 * static_cast<size_t>(frameCount), 0.0f);
  }
}

void AudioEngine::PlayOneShot(unsigned buffer) {
  if (buffer == 0 || !MakeCurrent()) return;
  // Frees the voices of finished sounds first, so that a new one is refused only when all are
  // really in use.
  ReapOneShots();
  ALuint source = NewSource(buffer);
  if (source == 0) return ReportSourceShortage();
  alSourcePlay(source);
  oneShots.push_back(source);
}

void AudioEngine::StopOneShots(unsigned buffer) {
  if (!MakeCurrent()) return;
  std::erase_if(oneShots, [buffer](ALuint& source) {
    ALint attached = 0;
    // OpenAL won't delete a buffer that a source still uses, so an effect calls this before
    // deleting its own.
    alGetSourcei(source, AL_BUFFER, &attached);
    if (static_cast<ALuint>(attached) != buffer) return false;
    DeleteSource(source);
    return true;
  });
}

void AudioEngine::ReapOneShots() {
  std::erase_if(oneShots, [](ALuint& source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Only stopped sources go; one that is playing stays in the list for a later pass.
    if (state != AL_STOPPED) return false;
    DeleteSource(source);
    return true;
  });
}

void AudioEngine::ReportSourceShortage() {
  if (!shortageReported) std::fprintf(stderr, "Audio: OpenAL has no free voices; some sounds are not played\n");
  shortageReported = true;
}

std::shared_ptr<SoundEffect> AudioEngine::SharedEffect(const std::string& fileName) {
  // The first ask inserts an empty pointer, filled below. An effect whose file failed to load is
  // kept as well, so later asks neither read the file nor report it again.
  std::shared_ptr<SoundEffect>& effect = sharedEffects[fileName];
  if (!effect) effect = std::make_shared<SoundEffect>(this, fileName);
  return effect;
}

void AudioEngine::Register(SoundEffect* effect) { effects.push_back(effect); }

void AudioEngine::Unregister(SoundEffect* effect) { std::erase(effects, effect); }

}  // namespace platform
