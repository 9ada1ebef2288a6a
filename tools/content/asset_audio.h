// Sound buffers of the content generator and their WAV files.
//
// Samples are floats in [-1, 1], interleaved when there are two channels;
// WAV output is 16-bit PCM. Everything here is deterministic: noise comes from
// a seeded generator, never from the clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Sound {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;

  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

std::vector<std::uint8_t> EncodeWav(const Sound& sound);
// Reads 8- or 16-bit PCM WAV bytes (the form espeak-ng writes); empty on anything else.
std::optional<Sound> DecodeWav(const std::vector<std::uint8_t>& bytes);

// Small deterministic generator (xorshift) for noise and variation.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state(seed ? seed : 1) {}
  float Uniform();  // [0, 1)
  float Signed() { return Uniform() * 2 - 1; }

 private:
  std::uint32_t state;
};

// One-pole filters, enough for shaping noise and taming oscillators.
struct LowPass {
  float state = 0;
  float Run(float input, float cutoffHz, int sampleRate);
};
struct HighPass {
  LowPass low;
  float Run(float input, float cutoffHz, int sampleRate) { return input - low.Run(input, cutoffHz, sampleRate); }
};

// Scales so the loudest sample reaches peak.
void Normalize(Sound& sound, float peak);
// Short linear fades at both ends so one-shot sounds start and stop without a click.
void FadeEdges(Sound& sound, float seconds);
