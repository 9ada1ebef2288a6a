// OpenAL helpers shared by the audio files of the platform layer; included
// only by their .cpp files, so OpenAL stays inside the platform library.
#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace platform {

// A new source on the current context playing buffer, placed at the
// listener (head-relative, centred, not looped); 0 when OpenAL has no more.
ALuint NewSource(ALuint buffer);

// Stops and deletes source and sets it to 0.
void DeleteSource(ALuint& source);

}  // namespace platform
