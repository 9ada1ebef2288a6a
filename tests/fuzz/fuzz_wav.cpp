// WAV reader: an accepted sound is mono or stereo PCM of 8 or 16 bits at a
// sane rate, with whole frames taken from inside the file.
#include "fuzz_support.h"
#include "platform/audio_wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::WaveData wave;
  std::string error;
  if (platform::ParseWave({data, size}, wave, error)) {
    FUZZ_CHECK(wave.channels == 1 || wave.channels == 2);
    FUZZ_CHECK(wave.bitsPerSample == 8 || wave.bitsPerSample == 16);
    FUZZ_CHECK(wave.sampleRate >= 1000 && wave.sampleRate <= 192000);
    const std::size_t frameBytes = static_cast<std::size_t>(wave.channels * wave.bitsPerSample / 8);
    FUZZ_CHECK(!wave.samples.empty() && wave.samples.size() % frameBytes == 0 && wave.samples.size() <= size);
    FUZZ_CHECK(wave.FrameCount() > 0);
  } else {
    FUZZ_CHECK(!error.empty());
  }
  return 0;
}
