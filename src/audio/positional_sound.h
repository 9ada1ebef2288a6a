// One short sound placed in the world: a voice line, a hit, a freeze burst.
//
// The owner list (the wave spawner's sounds, the game's barrel sounds)
// holds it from creation until HasFinished, then deletes it. The engine it
// was made on must outlive it or be deleted first (it then falls silent).
// Positions are world positions in arena units. Sounds of one file on one
// engine share its loaded samples and buffer (AudioEngine::SharedEffect);
// each plays its own instance.
#pragma once

#include <memory>
#include <string>

#include "platform/audio_3d.h"
#include "platform/audio_engine.h"
#include "platform/audio_sound_effect.h"

class PositionalSound {
 public:
  PositionalSound(const std::string& fileName, platform::AudioEngine* engine);

  // Places the emitter at position, sets the volume and plays once. With a
  // listener the sound is spatialised against it; without, it is heard as
  // a plain sound.
  void PlayAt(const glm::vec3& position, float volume, const platform::AudioListener* listener = nullptr);
  bool HasFinished();

  std::shared_ptr<platform::SoundEffect> effect;
  std::unique_ptr<platform::SoundEffectInstance> instance;  // destroyed before effect
  platform::AudioEmitter emitter;
};
