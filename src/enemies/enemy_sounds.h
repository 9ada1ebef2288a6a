// The spawner's list of world-placed sounds and the one way enemy and combat
// code add to it. The list owns its sounds (raw owning pointers, as every
// world list); whoever owns the list deletes finished ones or all of them at
// the end of a game.
#pragma once

#include <string>
#include <vector>

#include "audio/positional_sound.h"

using SoundList = std::vector<PositionalSound*>;

// The player's hurt lines, index = the random pick 0..5.
extern const char* const kPlayerHitVoiceLines[6];

// Creates the sound on the engine, plays it flat (not spatialised) at
// position and appends it to sounds.
void PlayWorldSound(SoundList& sounds, platform::AudioEngine* engine, const std::string& file,
                    const glm::vec3& position, float volume);
