// The generated sounds: every WAV the inventory lists decodes through the
// game's reader as 16-bit PCM and is audible; the sound bank's files are all
// generated; loops run on from their last frame into their first; sounds the
// game places in the world are mono.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "audio/sound_bank_files.h"
#include "platform/audio_wav.h"

// The inventory is data of the content generator; its two files are compiled in here.
#include "../../tools/content/inventory_assets.cpp"
#include "../../tools/content/model_textures.cpp"

namespace {

struct Decoded {
  platform::WaveData wave;
  std::vector<float> samples;  // interleaved, -1..1
};

Decoded Load(const std::string& path) {
  Decoded d;
  std::string error;
  EXPECT_TRUE(platform::LoadWaveFile(path, d.wave, error)) << path << ": " << error;
  EXPECT_EQ(d.wave.bitsPerSample, 16) << path;
  for (std::size_t i = 0; i + 1 < d.wave.samples.size(); i += 2)
    d.samples.push_back(static_cast<std::int16_t>(d.wave.samples[i] | d.wave.samples[i + 1] << 8) / 32768.0f);
  return d;
}

std::vector<std::string> SoundPaths() {
  std::vector<std::string> paths;
  for (const ContentItem& item : AssetInventory())
    if (item.kind == ContentKind::Sound) paths.push_back(item.path);
  return paths;
}

// Files the game plays as looping instances.
const std::set<std::string> kLoops = {sound_files::MenuMusic, sound_files::BattleMusic, sound_files::ShopMusic,
                                      sound_files::BossMusic, sound_files::Rain};
// Files only ever played flat (never positioned), allowed two channels.
const std::set<std::string> kFlatStereo = {sound_files::MenuMusic, sound_files::BattleMusic, sound_files::ShopMusic,
                                           sound_files::BossMusic, sound_files::Rain,       sound_files::Click};

TEST(ContentSounds, EverySoundDecodesAndIsAudible) {
  const std::vector<std::string> paths = SoundPaths();
  ASSERT_GT(paths.size(), 50u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const Decoded d = Load(path);
    ASSERT_FALSE(d.samples.empty());
    double energy = 0;
    float peak = 0;
    for (const float s : d.samples) {
      energy += double(s) * s;
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_GT(std::sqrt(energy / d.samples.size()), 0.01);
    EXPECT_LT(peak, 1.0f) << "clipped";
  }
}

TEST(ContentSounds, SoundBankFilesAreAllGenerated) {
  const std::vector<std::string> paths = SoundPaths();
  for (const char* name : SoundBankFileNames())
    EXPECT_NE(std::find(paths.begin(), paths.end(), name), paths.end()) << name;
}

TEST(ContentSounds, WorldSoundsAreMono) {
  for (const std::string& path : SoundPaths()) {
    if (kFlatStereo.count(path)) continue;
    EXPECT_EQ(Load(path).wave.channels, 1) << path;
  }
}

TEST(ContentSounds, LoopsAreLongAndRunOnFromEndToStart) {
  for (const std::string& path : kLoops) {
    SCOPED_TRACE(path);
    const Decoded d = Load(path);
    const std::size_t channels = static_cast<std::size_t>(d.wave.channels);
    const std::size_t frames = d.samples.size() / channels;
    EXPECT_EQ(channels, 2u);
    if (path != sound_files::Rain) {
      EXPECT_GE(frames, static_cast<std::size_t>(30 * d.wave.sampleRate));
    }
    for (std::size_t c = 0; c < channels; ++c) {
      // The step across the seam is no larger than a typical step inside the sound.
      std::vector<float> steps;
      for (std::size_t f = 1; f < frames; ++f)
        steps.push_back(std::abs(d.samples[f * channels + c] - d.samples[(f - 1) * channels + c]));
      std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
      const float seam = std::abs(d.samples[c] - d.samples[(frames - 1) * channels + c]);
      EXPECT_LE(seam, steps[steps.size() * 99 / 100]) << "channel " << c;
    }
  }
}

}  // namespace
