/*
 * Converts float sound buffers to WAV bytes and back, and shapes generated sound with noise, a
 * low-pass filter, level scaling and edge fades. The encoder writes a fixed 44-byte header
 * followed by the samples, while the decoder walks the chunks in whatever order they come and
 * returns at the first data chunk it can use. The noise generator and the filter carry state from
 * call to call, so their results depend on the order of calls.
 */
#include "asset_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xffff));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // The top byte is widened to unsigned before its shift, since a byte promotes to int and a value
  // of 128 or more would reach the sign bit. Callers check that four bytes are there.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Get16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
  const auto dataSize = static_cast<std::uint32_t>(sound.samples.size() * 2);
  const auto channels = static_cast<std::uint16_t>(sound.channels);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte prefix: 44 - 8 = 36, plus the data.
  Put32(out, 36 + dataSize);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, static_cast<std::uint32_t>(sound.sampleRate));
  Put32(out, static_cast<std::uint32_t>(sound.sampleRate) * channels * 2);
  Put16(out, static_cast<std::uint16_t>(channels * 2));
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataSize);
  // Clamping comes before scaling, so a sample of 1.5 becomes 32767 instead of wrapping to a
  // negative value.
  for (const float s : sound.samples)
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
  return out;
}

std::optional<Sound> DecodeWav(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0)
    return std::nullopt;
  Sound sound;
  int bits = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = Get32(bytes, at + 4);
    const std::size_t body = at + 8;
    // espeak-ng writing to a file it cannot seek leaves the data size at its maximum: clamp to the file.
    const std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && end - body >= 16) {
      if (Get16(bytes, body) != 1) return std::nullopt;
      sound.channels = Get16(bytes, body + 2);
      sound.sampleRate = static_cast<int>(Get32(bytes, body + 4));
      bits = Get16(bytes, body + 14);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0 && sound.channels > 0) {
      for (std::size_t i = body; i + (bits / 8) <= end; i += bits / 8)
        sound.samples.push_back(bits == 16 ? static_cast<std::int16_t>(Get16(bytes, i)) / 32768.0f
                                           : (bytes[i] - 128) / 128.0f);
      return (bits == 8 || bits == 16) ? std::optional<Sound>(sound) : std::nullopt;
    }
    // Chunks are padded to an even length and the size field leaves the pad byte out: a size of 5
    // advances by 6.
    at = body + size + (size & 1);
    if (at < body) break;  // size overflowed
  }
  return std::nullopt;
}

float Random::Uniform() {
  // A state of 0 would stay 0 for good, which is why the constructor replaces a seed of 0 with 1.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
  // 16777216 and 1 is not reached.
  return (state >> 8) / 16777216.0f;
}

float LowPass::Run(float input, float cutoffHz, int sampleRate) {
  // The share of the gap to the input closed per sample: a cutoff of 1000 Hz at 44100 Hz gives
  // about 0.13.
  const float k = 1 - std::exp(-2 * std::numbers::pi_v<float> * cutoffHz / static_cast<float>(sampleRate));
  state += (input - state) * k;
  return state;
}

void Normalize(Sound& sound, float peak) {
  float loudest = 0;
  for (const float s : sound.samples) loudest = std::max(loudest, std::abs(s));
  // Silence is left as it is; scaling it would divide by zero.
  if (loudest <= 0) return;
  for (float& s : sound.samples) s *= peak / loudest;
}

void FadeEdges(Sound& sound, float seconds) {
  const std::size_t frames = sound.Frames();
  // Capped at half the length so the two fades can't overlap: 100 frames with a fade of 441 use 50
  // at each end.
  const std::size_t fade = std::min(frames / 2, static_cast<std::size_t>(seconds * sound.sampleRate));
  for (std::size_t i = 0; i < fade; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    for (int c = 0; c < sound.channels; ++c) {
      sound.samples[i * sound.channels + c] *= g;
      sound.samples[(frames - 1 - i) * sound.channels + c] *= g;
    }
  }
}
