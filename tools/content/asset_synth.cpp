/*
 * Builds sounds by adding layers into a buffer that Silence has zeroed, so layers may overlap in
 * time; Saturate bends the sum and belongs after the layers it should shape. Tones and noise
 * address samples by frame, which fits one channel, and stop at the buffer's end. AddClang is made
 * of four AddTone calls, and Envelope shapes tones and noise alike.
 */
#include "asset_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kAttack = 0.002f;

float Envelope(float t, float decay) { return std::min(1.0f, t / kAttack) * std::exp(-t / decay); }

std::size_t FrameAt(const Sound& sound, float seconds) {
  return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sound.sampleRate));
}

}  // namespace

float Oscillator(Wave wave, float phase) {
  // Keeps the fractional part of the phase, which is not negative even for negative phases.
  const float p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi_v<float> * p);
    case Wave::Square: return p < 0.5f ? 1.0f : -1.0f;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Triangle: return 1 - 4 * std::abs(p - 0.5f);
  }
  return 0;
}

Sound Silence(float seconds, int channels, int sampleRate) {
  Sound sound;
  sound.sampleRate = sampleRate;
  sound.channels = channels;
  sound.samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate)) * channels, 0.0f);
  return sound;
}

void AddTone(Sound& sound, const Tone& tone) {
  const std::size_t first = FrameAt(sound, tone.start);
  const std::size_t count = FrameAt(sound, tone.duration);
  const float rate = static_cast<float>(sound.sampleRate);
  float phase = 0;
  for (std::size_t i = 0; i < count && first + i < sound.samples.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // Equal times give equal pitch ratios: 160 to 64 Hz passes about 101 Hz halfway. Both pitches
    // must be above zero.
    const float glide = tone.fromHz * std::pow(tone.toHz / tone.fromHz, t / tone.duration);
    const float vibrato = 1 + tone.vibratoDepth * std::sin(2 * std::numbers::pi_v<float> * tone.vibratoHz * t);
    // Summing the phase step by step keeps the wave unbroken while the pitch moves.
    phase += glide * vibrato / rate;
    sound.samples[first + i] += Oscillator(tone.wave, phase) * tone.gain * Envelope(t, tone.decay);
  }
}

void AddNoise(Sound& sound, const NoiseBurst& noise) {
  const std::size_t first = FrameAt(sound, noise.start);
  const std::size_t count = FrameAt(sound, noise.duration);
  Random random(noise.seed);
  LowPass low1, low2;
  HighPass high;
  for (std::size_t i = 0; i < count && first + i < sound.samples.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sound.sampleRate);
    const float cutoff = noise.highCutHz * std::pow(noise.sweepTo, t / noise.duration);
    const float band = high.Run(low2.Run(low1.Run(random.Signed(), cutoff, sound.sampleRate), cutoff, sound.sampleRate),
                                noise.lowCutHz, sound.sampleRate);
    sound.samples[first + i] += band * noise.gain * Envelope(t, noise.decay);
  }
}

void AddClang(Sound& sound, float start, float baseHz, float gain, float decay) {
  constexpr float kRatios[] = {1.0f, 2.76f, 5.40f, 8.93f};
  for (int k = 0; k < 4; ++k) {
    Tone partial;
    partial.start = start;
    // After five decays less than one percent is left.
    partial.duration = decay * 5;
    partial.fromHz = partial.toHz = baseHz * kRatios[k];
    partial.gain = gain / static_cast<float>(k + 1);
    partial.decay = decay / (1 + k * 0.7f);
    AddTone(sound, partial);
  }
}

void Saturate(Sound& sound, float drive) {
  // Dividing by tanh(drive) maps a sample of 1 back to 1, while quieter ones are raised. drive
  // must not be zero.
  for (float& s : sound.samples) s = std::tanh(s * drive) / std::tanh(drive);
}
