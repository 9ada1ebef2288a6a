// Building blocks of the synthesised sound effects: tones with pitch glides,
// filtered noise bursts and metallic clangs, each added into a mono sound at
// a start time in seconds with an exponential decay (amplitude falls by
// e per `decay` seconds after a 2 ms attack).
#pragma once

#include <cstdint>

#include "asset_audio.h"

enum class Wave { Sine, Square, Saw, Triangle };

float Oscillator(Wave wave, float phase);  // phase in cycles

Sound Silence(float seconds, int channels = 1, int sampleRate = 44100);

struct Tone {
  float start = 0, duration = 0.2f;
  float fromHz = 440, toHz = 440;  // exponential glide over the duration
  Wave wave = Wave::Sine;
  float gain = 0.5f, decay = 0.1f;
  float vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the pitch
};
void AddTone(Sound& sound, const Tone& tone);

struct NoiseBurst {
  float start = 0, duration = 0.2f;
  float lowCutHz = 20, highCutHz = 8000;  // band kept
  float gain = 0.5f, decay = 0.1f;
  std::uint32_t seed = 1;
  float sweepTo = 1;  // the high cut moves to highCutHz * sweepTo over the burst
};
void AddNoise(Sound& sound, const NoiseBurst& noise);

// Struck metal: inharmonic partials above baseHz, the higher ones dying faster.
void AddClang(Sound& sound, float start, float baseHz, float gain, float decay);

// Soft saturation, for weight on shots and explosions.
void Saturate(Sound& sound, float drive);
