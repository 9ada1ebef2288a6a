/*
 * Builds small RIFF wave files in memory, stores them in a scratch folder and measures how loud
 * the sound is that comes out. One static object makes the folder and points OpenAL Soft's wave
 * output into it, and the path helpers depend on that object. Loudness is the root mean square of
 * each stereo side on a full scale of 1, taken either from samples an engine renders into memory
 * or from a 16-bit stereo file, so the two can be compared.
 */
#include "audio_test_support.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

namespace fs = std::filesystem;

namespace audio_test {
namespace {

// Low byte first, as RIFF wants; bits above the sixteenth are dropped. 0xAC44 becomes 44 AC.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// Sets OpenAL up before any test opens a device, and removes the scratch
// folder at exit.
struct ScratchEnvironment {
  // The process id keeps test programs running at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("gearwrack-audio-" + std::to_string(getpid()));

  ScratchEnvironment() {
    fs::create_directories(dir);
    const fs::path config = dir / "alsoft.conf";
    // FileLoudness relies on this stereo int16 format when it reads four bytes per frame.
    std::ofstream(config) << "[general]\nchannels=stereo\nsample-type=int16\nfrequency=44100\n"
                          << "[wave]\nfile=" << (dir / "device-output.wav").string() << "\n";
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }
  ~ScratchEnvironment() {
    // With an error code remove_all reports failure without throwing, which would end the program
    // from a destructor.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
};

// Constructed during static initialisation, so other files' static initialisers must not call the
// helpers that use it.
ScratchEnvironment scratch;

}  // namespace

std::vector<uint8_t> FormatBody(int tag, int channels, int sampleRate, int bits, int blockAlign) {
  // A negative blockAlign asks for the matching value: 2 channels of 16 bits give 4, and a byte
  // rate of 176400 at 44100 Hz. Any other value is written as given, even one that contradicts the
  // format.
  if (blockAlign < 0) blockAlign = channels * bits / 8;
  std::vector<uint8_t> body;
  PutU16(body, tag);
  PutU16(body, channels);
  PutU32(body, sampleRate);
  PutU32(body, sampleRate * blockAlign);
  PutU16(body, blockAlign);
  PutU16(body, bits);
  return body;
}

std::vector<uint8_t> ToneSamples(int channels, int bits, int sampleRate, int toneMs, int silenceMs, float peak,
                                 bool onlyLeft) {
  std::vector<uint8_t> samples;
  // Whole frames only: 10 ms at 44100 Hz is 441. The product is an int, so at that rate toneMs
  // must stay below 48696.
  const int toneFrames = sampleRate * toneMs / 1000;
  const int frames = toneFrames + sampleRate * silenceMs / 1000;
  for (int frame = 0; frame < frames; ++frame) {
    const double wave =
        frame < toneFrames ? peak * std::sin(2.0 * std::numbers::pi * 440.0 * frame / sampleRate) : 0.0;
    for (int channel = 0; channel < channels; ++channel) {
      const double value = (onlyLeft && channel == 1) ? 0.0 : wave;
      // 8-bit wave samples are unsigned with silence at 128, while 16-bit ones are signed around
      // 0. A peak of 1 reaches 255 or 32767; anything larger would wrap.
      if (bits == 8) {
        samples.push_back(static_cast<uint8_t>(std::lround(128.0 + 127.0 * value)));
      } else {
        PutU16(samples, static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767.0 * value))));
      }
    }
  }
  return samples;
}

std::vector<uint8_t> WaveFile(const std::vector<Chunk>& chunks) {
  std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
  for (const Chunk& chunk : chunks) {
    body.insert(body.end(), chunk.id.begin(), chunk.id.end());
    // A declaredSize of zero or more replaces the true length, so a test can make a header that
    // disagrees with its body.
    PutU32(body, static_cast<uint32_t>(chunk.declaredSize >= 0 ? chunk.declaredSize : chunk.body.size()));
    body.insert(body.end(), chunk.body.begin(), chunk.body.end());
    // Chunks start on even offsets; the pad byte is not counted in the chunk's own size but is in
    // the RIFF size.
    if (chunk.body.size() % 2 == 1) body.push_back(0);
  }
  std::vector<uint8_t> file = {'R', 'I', 'F', 'F'};
  PutU32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

std::vector<uint8_t> ToneFile(int channels, int bits, int sampleRate, int toneMs, int silenceMs, bool onlyLeft) {
  return WaveFile({{"fmt ", FormatBody(1, channels, sampleRate, bits)},
                   {"data", ToneSamples(channels, bits, sampleRate, toneMs, silenceMs, 0.25f, onlyLeft)}});
}

std::string ScratchDir() { return scratch.dir.string(); }

std::string WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  const fs::path full = fs::path(path).is_absolute() ? fs::path(path) : scratch.dir / path;
  fs::create_directories(full.parent_path());
  std::ofstream(full, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return full.string();
}

// The mix is interleaved, left sample first. The time must cover at least one frame, or the
// division by frames yields NaN.
Loudness Render(platform::AudioEngine& engine, int milliseconds) {
  const int frames = platform::AudioEngine::LoopbackSampleRate * milliseconds / 1000;
  std::vector<float> mix(2 * static_cast<size_t>(frames));
  engine.RenderSamples(mix.data(), frames);
  double left = 0.0, right = 0.0;
  for (int frame = 0; frame < frames; ++frame) {
    left += mix[2 * frame] * mix[2 * frame];
    right += mix[2 * frame + 1] * mix[2 * frame + 1];
  }
  return {std::sqrt(left / frames), std::sqrt(right / frames)};
}

Loudness FileLoudness(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string marker = "data";
  auto data = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
  // An unreadable file gives no bytes and ends here as silence, as does one without a full data
  // header.
  if (data == bytes.end() || bytes.end() - data < 8) return {};
  // Skips the marker and its size field; the size is not consulted, so everything up to the end of
  // the file counts as samples.
  const size_t start = static_cast<size_t>(data - bytes.begin()) + 8;
  const size_t frames = (bytes.size() - start) / 4;
  if (frames == 0) return {};
  double sums[2] = {0.0, 0.0};
  for (size_t i = 0; i < 2 * frames; ++i) {
    const size_t at = start + 2 * i;
    // Through uint8_t, because a negative char would sign-extend and spoil the other byte.
    const int16_t value = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    sums[i % 2] += (value / 32768.0) * (value / 32768.0);
  }
  return {std::sqrt(sums[0] / frames), std::sqrt(sums[1] / frames)};
}

std::string WaveDevicePath() { return (scratch.dir / "device-output.wav").string(); }

void PointWaveDeviceAt(const std::string& target) {
  std::error_code ignored;
  // create_symlink throws if the path exists, so an earlier output or link goes first; removing a
  // link leaves its target alone.
  fs::remove(WaveDevicePath(), ignored);
  fs::create_symlink(target, WaveDevicePath());
}

}  // namespace audio_test
