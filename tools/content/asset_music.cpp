// The four music loops, synthesised from note data: drums, bass, chord pads,
// arpeggios and a lead line per track. Every note is rendered on its own and
// added into the loop buffer modulo its length, so tails that run past the
// end continue at the start and the loop has no seam.
#include <cmath>
#include <numbers>
#include <string>

#include "asset_sounds.h"
#include "asset_synth.h"

namespace {

constexpr int kRate = 44100, kStepsPerBar = 16;

float Hz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

struct LeadNote {
  int step;  // sixteenth within the phrase of four bars
  int midi;
  int length;  // sixteenths
};

struct Track {
  float bpm;
  int bars;
  int chords[4][3];  // one chord per bar, repeating every four bars
  const char* kick;  // sixteenth patterns: 'x' hit, '.' rest
  const char* snare;
  const char* hat;
  const char* bass;  // 'R' root, 'O' octave up, 'F' fifth, '.' rest
  const char* arp;   // 'x' plays the next chord note
  Wave leadWave;
  std::vector<LeadNote> lead;  // four-bar phrase, played in every other phrase
  float padGain;
  std::uint32_t seed;
};

class Loop {
 public:
  Loop(const Track& track)
      : frames(static_cast<std::size_t>(std::lround(track.bars * 4 * 60.0 / track.bpm * kRate))),
        stepFrames(static_cast<double>(frames) / (track.bars * kStepsPerBar)),
        sound(Silence(static_cast<float>(frames) / kRate, 2, kRate)) {}

  std::size_t StepFrame(int step) const { return static_cast<std::size_t>(std::lround(step * stepFrames)); }
  float StepSeconds() const { return static_cast<float>(stepFrames / kRate); }

  // Adds a mono note at the frame, panned (-1 left .. 1 right), wrapping at the loop's end.
  void Add(const Sound& note, std::size_t at, float pan, float gain) {
    const float left = gain * std::sqrt((1 - pan) / 2), right = gain * std::sqrt((1 + pan) / 2);
    for (std::size_t i = 0; i < note.samples.size(); ++i) {
      const std::size_t f = (at + i) % frames;
      sound.samples[2 * f] += note.samples[i] * left;
      sound.samples[2 * f + 1] += note.samples[i] * right;
    }
  }

  Sound Take() { return std::move(sound); }

 private:
  std::size_t frames;
  double stepFrames;
  Sound sound;
};

// A sustained note: attack, hold for the length, release; low-passed.
Sound Held(float hz, float seconds, Wave wave, float cutoff, float attack, float release, float detune) {
  Sound note = Silence(seconds + release);
  for (const float d : {1.0f - detune, 1.0f, 1.0f + detune}) {
    if (detune == 0 && d != 1.0f) continue;
    AddTone(note, {0, seconds + release, hz * d, hz * d, wave, 0.4f, 1e4f, 5, 0.004f});
  }
  LowPass a, b;
  const std::size_t n = note.samples.size();
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float env = std::min(1.0f, t / attack) * (t < seconds ? 1.0f : std::exp(-(t - seconds) / (release * 0.3f)));
    note.samples[i] = b.Run(a.Run(note.samples[i], cutoff, kRate), cutoff, kRate) * env;
  }
  return note;
}

Sound Kick() {
  Sound s = Silence(0.4f);
  AddTone(s, {0, 0.4f, 150, 42, Wave::Sine, 1.0f, 0.18f});
  AddNoise(s, {0, 0.01f, 1000, 6000, 0.3f, 0.003f, 7});
  return s;
}

Sound Snare(std::uint32_t seed) {
  Sound s = Silence(0.3f);
  AddNoise(s, {0, 0.3f, 400, 9000, 0.7f, 0.07f, seed});
  AddTone(s, {0, 0.15f, 200, 160, Wave::Triangle, 0.5f, 0.05f});
  return s;
}

Sound Hat(std::uint32_t seed) {
  Sound s = Silence(0.08f);
  AddNoise(s, {0, 0.08f, 6000, 14000, 0.5f, 0.02f, seed});
  return s;
}

Sound Pluck(float hz) {
  Sound s = Silence(0.6f);
  AddTone(s, {0, 0.6f, hz, hz, Wave::Triangle, 0.5f, 0.18f});
  AddTone(s, {0, 0.3f, hz * 2, hz * 2, Wave::Sine, 0.15f, 0.08f});
  return s;
}

void Drums(Loop& loop, const Track& t) {
  const Sound kick = Kick();
  for (int bar = 0; bar < t.bars; ++bar)
    for (int s = 0; s < kStepsPerBar; ++s) {
      const int step = bar * kStepsPerBar + s;
      if (t.kick[s] == 'x') loop.Add(kick, loop.StepFrame(step), 0, 0.9f);
      if (t.snare[s] == 'x') loop.Add(Snare(t.seed + step), loop.StepFrame(step), 0.1f, 0.55f);
      if (t.hat[s] == 'x') loop.Add(Hat(t.seed * 3 + step), loop.StepFrame(step), 0.35f, s % 4 == 0 ? 0.35f : 0.22f);
    }
}

void Harmony(Loop& loop, const Track& t) {
  const float step = loop.StepSeconds();
  for (int bar = 0; bar < t.bars; ++bar) {
    const int* chord = t.chords[bar % 4];
    const int first = bar * kStepsPerBar;
    if (t.padGain > 0)
      for (int k = 0; k < 3; ++k)
        loop.Add(Held(Hz(chord[k]), step * kStepsPerBar, Wave::Saw, 1400, 0.25f, 0.6f, 0.006f), loop.StepFrame(first),
                 -0.5f + 0.5f * k, t.padGain);
    int arpNote = 0;
    for (int s = 0; s < kStepsPerBar; ++s) {
      const int root = chord[0] - 12;
      const char b = t.bass[s];
      if (b != '.') {
        const int midi = b == 'O' ? root + 12 : b == 'F' ? root + 7 : root;
        loop.Add(Held(Hz(midi), step * 0.9f, Wave::Saw, 700, 0.005f, 0.05f, 0), loop.StepFrame(first + s), 0, 0.75f);
      }
      if (t.arp[s] == 'x') {
        // Pan by the count after this note, computed before the call so the
        // order of argument evaluation cannot change the music.
        const int note = chord[arpNote % 3] + 12;
        ++arpNote;
        loop.Add(Pluck(Hz(note)), loop.StepFrame(first + s), arpNote % 2 ? 0.6f : -0.6f, 0.3f);
      }
    }
  }
}

void Lead(Loop& loop, const Track& t) {
  const float step = loop.StepSeconds();
  const int phraseSteps = 4 * kStepsPerBar;
  for (int phrase = 1; phrase * 4 < t.bars; phrase += 2)
    for (const LeadNote& n : t.lead) {
      const Sound note = Held(Hz(n.midi), step * n.length * 0.95f, t.leadWave, 3200, 0.01f, 0.15f, 0.003f);
      const std::size_t at = loop.StepFrame(phrase * phraseSteps + n.step);
      loop.Add(note, at, -0.15f, 0.45f);
      loop.Add(note, at + loop.StepFrame(3), 0.5f, 0.15f);  // dotted-eighth echo
    }
}

Sound Render(const Track& track) {
  Loop loop(track);
  Drums(loop, track);
  Harmony(loop, track);
  Lead(loop, track);
  Sound sound = loop.Take();
  for (float& s : sound.samples) s = std::tanh(s * 0.8f);
  Normalize(sound, 0.85f);
  return sound;
}

// E minor, driving.
Track Battle() {
  return {140, 20, {{64, 67, 71}, {60, 64, 67}, {62, 66, 69}, {59, 62, 66}},
          "x.....x.x.x.....", "....x.......x..x", "x.xxx.xxx.xxx.xx", "R.RRO.R.R.RRF.RO", "x.x.x.x.x.x.x.x.",
          Wave::Square,
          {{0, 76, 4}, {4, 79, 2}, {6, 78, 2}, {8, 76, 4}, {12, 71, 4}, {16, 72, 6}, {22, 74, 2}, {24, 76, 8},
           {32, 79, 4}, {36, 81, 2}, {38, 79, 2}, {40, 78, 4}, {44, 74, 4}, {48, 71, 8}, {56, 76, 8}},
          0.18f, 11};
}

// A minor, slow and moody.
Track Menu() {
  return {96, 16, {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}},
          "x.........x.....", "........x.......", "..x...x...x...x.", "R.......R...F...", "x..x..x.x..x..x.",
          Wave::Triangle,
          {{0, 76, 8}, {8, 74, 4}, {12, 72, 4}, {16, 72, 12}, {28, 71, 4}, {32, 74, 8}, {40, 72, 4}, {44, 71, 4},
           {48, 69, 16}},
          0.3f, 23};
}

// F major, relaxed shuffle for shopping.
Track Shop() {
  return {110, 16, {{65, 69, 72}, {62, 65, 69}, {70, 74, 77}, {67, 70, 74}},
          "x.....x...x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "R..R..F.O..R.F..", "..x...x...x...x.",
          Wave::Sine,
          {{0, 77, 3}, {3, 76, 3}, {6, 74, 2}, {8, 72, 8}, {16, 74, 3}, {19, 72, 3}, {22, 70, 2}, {24, 69, 8},
           {32, 72, 4}, {36, 74, 4}, {40, 77, 8}, {48, 76, 4}, {52, 74, 4}, {56, 72, 8}},
          0.2f, 37};
}

// D minor with a flat second, relentless.
Track Boss() {
  return {160, 24, {{62, 65, 69}, {63, 67, 70}, {62, 65, 69}, {60, 63, 67}},
          "x.x.x.x.x.x.x.xx", "....x.......x...", "xxxxxxxxxxxxxxxx", "RRORRFRRRRORRFRO", "x.x.x.x.x.x.x.x.",
          Wave::Saw,
          {{0, 74, 2}, {2, 75, 2}, {4, 74, 4}, {8, 69, 4}, {12, 72, 4}, {16, 74, 2}, {18, 75, 2}, {20, 77, 4},
           {24, 75, 8}, {32, 81, 4}, {36, 80, 4}, {40, 77, 4}, {44, 75, 4}, {48, 74, 16}},
          0.15f, 53};
}

}  // namespace

std::vector<SoundRecipe> MusicSoundRecipes() {
  const std::string dir = "Assets/Audio/Music/";
  return {
      {dir + "Gearwrack_MainMenu.wav", [] { return Render(Menu()); }},
      {dir + "Gearwrack_Battle Theme.wav", [] { return Render(Battle()); }},
      {dir + "Gearwrack_Shop.wav", [] { return Render(Shop()); }},
      {dir + "Gearwrack_Boss Battle.wav", [] { return Render(Boss()); }},
  };
}
