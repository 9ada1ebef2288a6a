// Synthesised effects: guns and reloads, hits, explosions, the boss's shots,
// pickups and buffs, the countdown beep, the menu click and the rain.
#include <cmath>

#include "asset_sounds.h"
#include "asset_synth.h"

namespace {

// The fade comes before the normalising, so the level is set from the samples as they will be
// heard; reversed, the fade could pull the loudest one below the peak.
Sound Finish(Sound sound, float peak = 0.9f) {
  FadeEdges(sound, 0.003f);
  Normalize(sound, peak);
  return sound;
}

// Times are in seconds. crackCut is the starting high cut of the blast layer; the muzzle crack has
// a fixed band.
struct Shot {
  float length, thumpHz, crackCut, noiseDecay, thumpDecay;
};

// Uses seed for the crack and seed + 1 for the blast, so callers step by two (1, 3, 5, 7) to give
// each gun noise of its own.
Sound GunShot(const Shot& s, std::uint32_t seed) {
  Sound sound = Silence(s.length);
  AddNoise(sound, {0, 0.012f, 1500, 12000, 0.9f, 0.004f, seed});                           // muzzle crack
  // The high cut falls to a fifth over the shot, from 6000 to 1200 Hz for the pistol, so the blast
  // grows duller as it dies.
  AddNoise(sound, {0, s.length, 60, s.crackCut, 0.8f, s.noiseDecay, seed + 1, 0.2f});      // blast
  AddTone(sound, {0, s.length, s.thumpHz, s.thumpHz * 0.4f, Wave::Sine, 0.9f, s.thumpDecay});  // body
  Saturate(sound, 2.5f);
  return Finish(sound);
}

// Mechanical clicks at the given times, pitched by `ping`.
Sound Mechanism(float length, std::initializer_list<float> clicks, float ping, std::uint32_t seed) {
  Sound sound = Silence(length);
  std::uint32_t n = seed;
  for (const float t : clicks) {
    AddNoise(sound, {t, 0.05f, 800, 7000, 0.7f, 0.008f, ++n});
    AddClang(sound, t, ping, 0.25f, 0.02f);
    ping *= 1.12f;
  }
  return Finish(sound, 0.8f);
}

// Mechanism returns clicks already levelled to 0.8, so the slide's gain is set against that peak;
// the second Finish levels the mix. Seed + 50 stays clear of the click seeds, which count up from
// seed + 1.
Sound Reload(float length, std::initializer_list<float> clicks, float slideAt, float ping, std::uint32_t seed) {
  Sound sound = Mechanism(length, clicks, ping, seed);
  AddNoise(sound, {slideAt, 0.14f, 400, 3000, 0.35f, 0.08f, seed + 50, 2.5f});  // slide or bolt rack
  return Finish(sound, 0.8f);
}

// Blast and debris decays scale with the length: 1.6 s gives 0.48 s and 0.32 s. The boom is set to
// 0.8 s whatever the length.
Sound Explosion(float length, float boomHz, std::uint32_t seed) {
  Sound sound = Silence(length);
  AddNoise(sound, {0, 0.03f, 500, 9000, 1.0f, 0.01f, seed});
  AddNoise(sound, {0, length, 30, 2500, 1.0f, length * 0.3f, seed + 1, 0.08f});
  AddNoise(sound, {0.05f, length * 0.8f, 200, 5000, 0.25f, length * 0.2f, seed + 2, 0.3f});  // debris
  AddTone(sound, {0, 0.8f, boomHz, boomHz * 0.35f, Wave::Sine, 1.0f, 0.25f});
  Saturate(sound, 3);
  return Finish(sound, 0.95f);
}

// thud is the gain of the noise layer, not a pitch.
Sound Hit(float clangHz, float thud, std::uint32_t seed) {
  Sound sound = Silence(0.5f);
  AddNoise(sound, {0, 0.08f, 100, 4000, thud, 0.03f, seed});
  AddClang(sound, 0, clangHz, 0.6f, 0.08f);
  return Finish(sound);
}

// Starts from a finished Hit, so the new layers are mixed against a peak of 0.9. The buffer stays
// 0.5 s long: the ding would run to 0.77 s and is cut at the end, where Finish fades it.
Sound Headshot() {
  Sound sound = Hit(900, 0.6f, 31);
  AddClang(sound, 0.02f, 1760, 0.5f, 0.15f);  // bright ding over the crunch
  AddNoise(sound, {0, 0.12f, 2000, 9000, 0.4f, 0.04f, 32});
  return Finish(sound);
}

// Short arpeggio; up or down by the order of the notes.
Sound Arpeggio(std::initializer_list<float> notes, float step, Wave wave, float shimmer) {
  // Leaves room for the last note: four notes 0.07 s apart make 0.78 s, and the last one runs from
  // 0.21 to 0.71 s.
  Sound sound = Silence(step * static_cast<float>(notes.size()) + 0.5f);
  float t = 0;
  for (const float hz : notes) {
    AddTone(sound, {t, 0.5f, hz, hz, wave, 0.4f, 0.15f, 6, shimmer});
    AddTone(sound, {t, 0.4f, hz * 2, hz * 2, Wave::Sine, 0.15f, 0.1f});
    t += step;
  }
  return Finish(sound, 0.8f);
}

// Power-up or power-down: a saw sweep through a moving filter with a sub tone.
Sound Sweep(float fromHz, float toHz, float length, std::uint32_t seed) {
  Sound sound = Silence(length + 0.2f);
  AddTone(sound, {0, length, fromHz, toHz, Wave::Saw, 0.35f, length * 0.8f, 7, 0.02f});
  AddTone(sound, {0, length, fromHz / 2, toHz / 2, Wave::Square, 0.2f, length * 0.8f});
  // The hiss follows the pitch: a rising sweep opens the high cut from 8000 to 12000 Hz, a falling
  // one closes it to 2400 Hz.
  AddNoise(sound, {0, length, 2000, 8000, 0.15f, length * 0.4f, seed, toHz > fromHz ? 1.5f : 0.3f});
  return Finish(sound, 0.8f);
}

// Decays of 10 s lose about a fifth of the level over 2.5 s, so the drone holds nearly steady.
Sound Hover() {
  Sound sound = Silence(2.5f);
  AddTone(sound, {0, 2.5f, 95, 100, Wave::Saw, 0.3f, 10, 5, 0.03f});
  AddTone(sound, {0, 2.5f, 190, 196, Wave::Triangle, 0.25f, 10, 3, 0.02f});
  AddNoise(sound, {0, 2.5f, 300, 1500, 0.3f, 10, 71});
  FadeEdges(sound, 0.3f);
  return Finish(sound, 0.7f);
}

Sound Laser(float fromHz, float toHz, float length) {
  Sound sound = Silence(length + 0.05f);
  AddTone(sound, {0, length, fromHz, toHz, Wave::Square, 0.5f, length * 0.5f});
  AddTone(sound, {0, length, fromHz * 1.5f, toHz * 1.5f, Wave::Saw, 0.25f, length * 0.4f});
  return Finish(sound, 0.8f);
}

Sound WebShot() {
  Sound sound = Silence(0.6f);
  AddNoise(sound, {0, 0.35f, 300, 6000, 0.8f, 0.1f, 81, 0.15f});  // thwip
  AddTone(sound, {0, 0.3f, 900, 180, Wave::Triangle, 0.4f, 0.1f});
  AddNoise(sound, {0.25f, 0.3f, 80, 900, 0.5f, 0.08f, 82});       // wet splat
  return Finish(sound);
}

Sound PoisonShot() {
  Sound sound = Silence(0.9f);
  AddNoise(sound, {0, 0.6f, 1500, 7000, 0.45f, 0.25f, 91, 0.4f});  // spray
  Random random(92);
  for (int i = 0; i < 9; ++i) {  // bubbles
    const float hz = 250 + random.Uniform() * 500;
    AddTone(sound, {0.05f + i * 0.08f, 0.12f, hz, hz * 2.2f, Wave::Sine, 0.5f, 0.04f});
  }
  return Finish(sound);
}

Sound FreezeBurst() {
  Sound sound = Silence(1.4f);
  AddNoise(sound, {0, 0.05f, 3000, 12000, 0.9f, 0.02f, 101});
  AddNoise(sound, {0, 1.2f, 2500, 11000, 0.35f, 0.4f, 102, 0.5f});  // frosty hiss
  Random random(103);
  for (int i = 0; i < 24; ++i) {  // ice shards
    // The pitch is drawn before the start time; swapping the draws would change the sound made
    // from this seed.
    const float hz = 2500 + random.Uniform() * 4500;
    AddTone(sound, {random.Uniform() * 0.5f, 0.2f, hz, hz, Wave::Sine, 0.25f, 0.05f});
  }
  AddTone(sound, {0, 0.5f, 220, 70, Wave::Sine, 0.6f, 0.15f});
  return Finish(sound);
}

Sound Tick() {
  Sound sound = Silence(0.12f);
  AddTone(sound, {0, 0.1f, 1900, 1800, Wave::Square, 0.4f, 0.015f});
  AddNoise(sound, {0, 0.02f, 2000, 9000, 0.5f, 0.005f, 111});
  return Finish(sound, 0.8f);
}

Sound CountdownBeep() {
  Sound sound = Silence(0.45f);
  AddTone(sound, {0, 0.35f, 880, 880, Wave::Triangle, 0.5f, 0.12f, 12, 0.01f});
  AddTone(sound, {0, 0.35f, 1320, 1760, Wave::Sine, 0.25f, 0.08f});  // teleporter shimmer
  return Finish(sound, 0.8f);
}

// The left channel gets the sound as it is, the right one a copy delayFrames later and a tenth
// quieter. At 40 frames the lag is 0.9 ms, too short to hear as an echo. The input must be mono,
// since frames index its samples directly, and the delay must not be negative.
Sound StereoFrom(const Sound& mono, int delayFrames) {
  Sound stereo = Silence(static_cast<float>(mono.Frames() + delayFrames) / mono.sampleRate, 2, mono.sampleRate);
  for (std::size_t i = 0; i < mono.Frames(); ++i) {
    stereo.samples[2 * i] += mono.samples[i];
    stereo.samples[2 * (i + delayFrames) + 1] += mono.samples[i] * 0.9f;
  }
  return stereo;
}

Sound MenuClick() {
  Sound sound = Silence(0.16f);
  AddTone(sound, {0, 0.12f, 300, 2400, Wave::Square, 0.35f, 0.2f});  // a zap played backwards: rising
  AddNoise(sound, {0.09f, 0.04f, 1500, 8000, 0.4f, 0.01f, 121});
  // Fading while still mono lets the right channel carry its own fade-in, 40 frames after the left
  // one's.
  FadeEdges(sound, 0.004f);
  return Finish(StereoFrom(sound, 40), 0.7f);
}

// Light rain: soft broadband noise per channel plus scattered drops; looped.
Sound Rain() {
  // Half a second is rendered past the loop for CloseLoop to fold back: 20.5 s are made and 20 s
  // are kept.
  constexpr float kLength = 20, kFade = 0.5f;
  Sound sound = Silence(kLength + kFade, 2);
  const std::size_t frames = sound.Frames();
  for (int channel = 0; channel < 2; ++channel) {
    Random random(131 + channel);
    LowPass low, low2;
    HighPass high;
    for (std::size_t i = 0; i < frames; ++i) {
      const float n = high.Run(low2.Run(low.Run(random.Signed(), 3500, 44100), 5000, 44100), 150, 44100);
      sound.samples[2 * i + channel] = n * 0.5f;
    }
    // AddTone writes one sample per frame, so the drops get a mono buffer of their own and are
    // interleaved afterwards.
    Sound drops = Silence(kLength + kFade);
    for (int d = 0; d < 400; ++d) {
      const float hz = 1800 + random.Uniform() * 3000;
      AddTone(drops, {random.Uniform() * kLength, 0.03f, hz, hz * 0.7f, Wave::Sine, 0.08f + 0.1f * random.Uniform(), 0.006f});
    }
    for (std::size_t i = 0; i < frames; ++i) sound.samples[2 * i + channel] += drops.samples[i];
  }
  // Finish is not used here, as its edge fades would leave a dip at the loop point. Normalising
  // follows the cross-fade because that mix can change the peak.
  CloseLoop(sound, static_cast<std::size_t>(kFade * 44100));
  Normalize(sound, 0.8f);
  return sound;
}

}  // namespace

// Works in place. At i = 0 the output is wholly the frame at length, which used to follow the new
// last frame, so the jump back is smooth. For the rain, 904050 frames with a fade of 22050 leave
// 882000. fadeFrames must not exceed the sound's frames, as the subtraction is unsigned.
void CloseLoop(Sound& sound, std::size_t fadeFrames) {
  const std::size_t length = sound.Frames() - fadeFrames;
  const auto channels = static_cast<std::size_t>(sound.channels);
  for (std::size_t i = 0; i < fadeFrames; ++i) {
    const float in = static_cast<float>(i) / static_cast<float>(fadeFrames);
    // The squares of the gains add up to 1: halfway both are 0.71, where a linear fade's 0.5 and
    // 0.5 would halve the power.
    const float gainIn = std::sqrt(in), gainOut = std::sqrt(1 - in);  // equal power for uncorrelated sound
    for (std::size_t c = 0; c < channels; ++c)
      sound.samples[i * channels + c] = sound.samples[i * channels + c] * gainIn + sound.samples[(length + i) * channels + c] * gainOut;
  }
  sound.samples.resize(length * channels);
}

// Nothing is rendered here: a sound is made when its make is called, which WriteSounds does on
// several threads, so recipes must not share changing state.
std::vector<SoundRecipe> EffectSoundRecipes() {
  const std::string player = "Assets/Audio/PlayerEffects/", enemy = "Assets/Audio/EnemyEffects/",
                    world = "Assets/Audio/WorldSounds/";
  return {
      {player + "Pistol_Shot1.wav", [] { return GunShot({0.45f, 160, 6000, 0.07f, 0.09f}, 1); }},
      {player + "Submachine_Shot1.wav", [] { return GunShot({0.22f, 210, 9000, 0.035f, 0.04f}, 3); }},
      {player + "Machine_Shot1.wav", [] { return GunShot({0.5f, 110, 5000, 0.09f, 0.12f}, 5); }},
      {player + "Reload_pistol.wav", [] { return Reload(0.9f, {0.05f, 0.45f}, 0.65f, 1400, 10); }},
      {player + "Reload_submachine.wav", [] { return Reload(1.2f, {0.05f, 0.5f, 0.62f}, 0.85f, 1200, 20); }},
      {player + "Reload_machine.wav", [] { return Reload(1.6f, {0.1f, 0.3f, 0.85f, 1.0f}, 1.25f, 950, 30); }},
      {player + "Heath_Pickup.wav", [] { return Arpeggio({523, 659, 784, 1047}, 0.07f, Wave::Triangle, 0.01f); }},
      {player + "Max_Ammo.wav", [] { return Arpeggio({392, 392, 587, 784}, 0.06f, Wave::Square, 0); }},
      {player + "Damage_Boost_Start.wav", [] { return Sweep(150, 900, 0.6f, 41); }},
      {player + "Damage_Boost_End.wav", [] { return Sweep(700, 120, 0.6f, 42); }},
      {player + "Unlimited_Ammo_Start.wav", [] { return Arpeggio({440, 554, 659, 880, 1109}, 0.05f, Wave::Square, 0.02f); }},
      {player + "Unlimited_Ammo_End.wav", [] { return Arpeggio({880, 659, 554, 440}, 0.07f, Wave::Square, 0.02f); }},
      {player + "Hover1.wav", Hover},
      {enemy + "Enemy_Hit1.wav", [] { return Hit(420, 0.9f, 51); }},
      {enemy + "Headshot.wav", Headshot},
      {enemy + "Bomb_Enemy_Explosion2.wav", [] { return Explosion(1.6f, 70, 61); }},
      {enemy + "Bomb_Enemy_Ticking3.wav", Tick},
      {enemy + "Ranged_Enemy_Shoot1.wav", [] { return Laser(2200, 260, 0.25f); }},
      {enemy + "Boss_Regular.wav", [] { return GunShot({0.6f, 80, 4000, 0.12f, 0.16f}, 7); }},
      {enemy + "Boss_Web.wav", WebShot},
      {enemy + "Boss_Poison.wav", PoisonShot},
      {world + "Barrel_Explosion.wav", [] { return Explosion(2.2f, 55, 141); }},
      {world + "FreezeBarrel.wav", FreezeBurst},
      {world + "Teleport_coming.wav", CountdownBeep},
      {world + "UI_Error_Zap_Reverse_stereo.wav", MenuClick},
      {"Assets/Audio/Ambients/Amb_rainlight.wav", Rain},
  };
}
