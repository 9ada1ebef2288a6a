/*
 * Starts world-placed sounds and keeps them alive in the caller's list until they have finished
 * and DropFinishedSounds is run on it.
 */
#include "enemies/enemy_sounds.h"

// MaybeSayHurt indexes this with draws below 6, so the count here, in the header and in that test
// must change together. With 100 sides a line plays about 6 times in 100.
const char* const kPlayerHitVoiceLines[6] = {
    "Assets/Audio/PlayerEffects/VoiceLines/IsThatAllYouveGot.wav",
    "Assets/Audio/PlayerEffects/VoiceLines/PlayerHitGrunt.wav",
    "Assets/Audio/PlayerEffects/VoiceLines/PlayerHitMain.wav",
    "Assets/Audio/PlayerEffects/VoiceLines/PlayerHitSecond.wav",
    "Assets/Audio/PlayerEffects/VoiceLines/PlayerHitThird.wav",
    "Assets/Audio/PlayerEffects/VoiceLines/YoullHaveToDoBetterThanThat.wav",
};

void PlayWorldSound(SoundList& sounds, platform::AudioEngine* engine, const std::string& file,
                    const glm::vec3& position, float volume, const platform::AudioListener* listener) {
  auto sound = std::make_unique<PositionalSound>(file, engine);
  sound->PlayAt(position, volume, listener);
  sounds.push_back(std::move(sound));
}

void DropFinishedSounds(SoundList& sounds) {
  std::erase_if(sounds, [](const std::unique_ptr<PositionalSound>& sound) { return sound->HasFinished(); });
}
