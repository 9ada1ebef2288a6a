// The lists of world-placed sounds (the spawner's, the freeze barrels') and
// the one way enemy and combat code add to them. A list owns its sounds;
// whoever owns the list drops the finished ones, and the rest go with the
// list at the end of a game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/positional_sound.h"

using SoundList = std::vector<std::unique_ptr<PositionalSound>>;

// The player's hurt lines, index = the random pick 0..5.
extern const char* const kPlayerHitVoiceLines[6];

// Creates the sound on the engine, plays it at position (spatialised
// against the listener when there is one, else flat) and appends it to
// sounds.
void PlayWorldSound(SoundList& sounds, platform::AudioEngine* engine, const std::string& file,
                    const glm::vec3& position, float volume, const platform::AudioListener* listener = nullptr);
// Destroys the sounds that have finished playing; the others keep their order.
void DropFinishedSounds(SoundList& sounds);
