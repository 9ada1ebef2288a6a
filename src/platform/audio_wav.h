// PCM WAV files read into memory for the audio engine.
//
// Only what the game's sounds use is accepted: uncompressed integer PCM,
// 8-bit unsigned or 16-bit signed, mono or stereo. Every size the file
// claims is checked against the bytes actually there, so a truncated or
// forged file is refused with a reason instead of being read past its end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct WaveData {
  int channels = 0;       // 1 or 2
  int bitsPerSample = 0;  // 8 or 16
  int sampleRate = 0;     // frames per second
  std::vector<uint8_t> samples;  // interleaved frames, exactly as stored in the file

  int FrameCount() const { return static_cast<int>(samples.size() / (channels * bitsPerSample / 8)); }
};

// Parses a whole WAV file held in memory. On failure returns false and says
// why in error; wave is then left unspecified.
bool ParseWave(std::span<const uint8_t> bytes, WaveData& wave, std::string& error);

// Reads the file and parses it; the same contract as ParseWave.
bool LoadWaveFile(const std::string& path, WaveData& wave, std::string& error);

}  // namespace platform
