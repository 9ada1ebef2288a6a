/*
 * Creates and deletes OpenAL sources in whichever context is current, with 0 standing for no
 * source.
 */
#include "platform/audio_openal.h"

#include <type_traits>

namespace platform {

static_assert(std::is_same_v<ALuint, unsigned>, "the audio headers hold OpenAL names as unsigned");

ALuint NewSource(ALuint buffer) {
  // Clears any older error, which the check below would otherwise take for a failed alGenSources.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  return source;
}

void DeleteSource(ALuint& source) {
  if (source == 0) return;
  // Deleting twice is harmless, as the first call leaves 0.
  alSourceStop(source);
  alDeleteSources(1, &source);
  source = 0;
}

}  // namespace platform
