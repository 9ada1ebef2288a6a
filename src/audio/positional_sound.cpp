/*
 * Pairs a loaded effect with one 3D-capable instance and an emitter, so that a sound can be placed
 * in the world and played. The owner calls PlayAt, then polls HasFinished to learn when the sound
 * can go.
 */
#include "audio/positional_sound.h"

#include <numbers>

namespace {

// Without an engine there is nothing to share: the sound loads its own.
std::shared_ptr<platform::SoundEffect> EffectFor(const std::string& fileName, platform::AudioEngine* engine) {
  if (engine) return engine->SharedEffect(fileName);
  return std::make_shared<platform::SoundEffect>(nullptr, fileName);
}

// Fixed settings for a one-channel source facing negative z with y up; PlayAt later changes only
// the position.
platform::AudioEmitter WorldEmitter() {
  platform::AudioEmitter emitter;
  emitter.orientFront = {0.0f, 0.0f, -1.0f};
  emitter.orientTop = {0.0f, 1.0f, 0.0f};
  emitter.channelCount = 1;
  emitter.channelRadius = 1.0f;
  emitter.innerRadius = 5000.0f;
  emitter.innerRadiusAngle = std::numbers::pi_v<float> / 4.0f;
  emitter.curveDistanceScaler = 1.0f;
  emitter.dopplerScaler = 1.0f;
  return emitter;
}

}  // namespace

PositionalSound::PositionalSound(const std::string& fileName, platform::AudioEngine* engine)
    : effect(EffectFor(fileName, engine)),
      instance(effect->CreateInstance(platform::SoundEffectInstance_Use3D)),
      emitter(WorldEmitter()) {}

// Volume and 3D placement are applied before Play, so the sound does not start unplaced.
void PositionalSound::PlayAt(const glm::vec3& position, float volume, const platform::AudioListener* listener) {
  emitter.position = position;
  instance->SetVolume(volume);
  if (listener) instance->Apply3D(*listener, emitter);
  instance->Play();
}

bool PositionalSound::HasFinished() { return instance->GetState() == platform::SoundState::Stopped; }
