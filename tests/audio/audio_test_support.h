// Shared pieces of the audio tests: WAV files built in memory and written to
// a per-process scratch folder, loudness measured on the loopback engine,
// and the wave-file output device OpenAL uses for the device tests.
//
// Before main runs, OpenAL is pointed at its "wave" backend, which writes
// the mix to the file named by WaveDevicePath() (a symbolic link the tests
// re-point): to a regular file (a working device), to /dev/full (a device
// that fails while playing) or into a missing folder (no device at all).
// Nothing is ever played out loud.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio_engine.h"

namespace audio_test {

struct Chunk {
  std::string id;  // four characters
  std::vector<uint8_t> body;
  int64_t declaredSize = -1;  // the size written in the header; -1: the body's size
};

// The body of a fmt chunk; blockAlign -1 means the consistent value.
std::vector<uint8_t> FormatBody(int tag, int channels, int sampleRate, int bits, int blockAlign = -1);
// Samples of a tone: a 440 Hz sine of the given peak (0..1) for toneMs, then
// silenceMs of silence; onlyLeft leaves a stereo file's right channel silent.
std::vector<uint8_t> ToneSamples(int channels, int bits, int sampleRate, int toneMs, int silenceMs = 0,
                                 float peak = 0.25f, bool onlyLeft = false);
// A RIFF WAVE file of the given chunks.
std::vector<uint8_t> WaveFile(const std::vector<Chunk>& chunks);
// A well-formed PCM file of ToneSamples.
std::vector<uint8_t> ToneFile(int channels, int bits, int sampleRate, int toneMs, int silenceMs = 0,
                              bool onlyLeft = false);

std::string ScratchDir();
// Writes bytes to path (relative paths are under ScratchDir(); folders are
// created) and returns the path written.
std::string WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

struct Loudness {
  double left = 0.0, right = 0.0;  // root mean square of each channel
  double Total() const { return left + right; }
};

// Renders milliseconds of the loopback engine's mix.
Loudness Render(platform::AudioEngine& engine, int milliseconds);
// Loudness of the 16-bit stereo frames a wave device has written to path so
// far (its data chunk is still growing).
Loudness FileLoudness(const std::string& path);

// Where OpenAL's wave device writes, and re-pointing it.
std::string WaveDevicePath();
void PointWaveDeviceAt(const std::string& target);

}  // namespace audio_test
