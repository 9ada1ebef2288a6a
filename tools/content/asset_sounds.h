// The sound recipes of the content generator: each names a WAV file under the
// game directory and a function that makes it. Sounds the game places in the
// world are mono (only mono sources are positioned); music, the rain and the
// menu click are stereo.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "asset_audio.h"

struct SoundRecipe {
  std::string path;
  std::function<Sound()> make;
};

std::vector<SoundRecipe> EffectSoundRecipes();
std::vector<SoundRecipe> MusicSoundRecipes();
std::vector<SoundRecipe> VoiceSoundRecipes();

// Length L of a loop whose L + fade frames were rendered: the last fade
// frames are cross-faded into the first ones, so the end runs on into the start.
void CloseLoop(Sound& sound, std::size_t fadeFrames);
