// The sound part: makes every effect, music loop and voice line (on all
// cores, each into its own slot) and writes them as WAV files in list order.
#include "asset_sounds.h"

#include <cstdio>

#include "asset_parallel.h"
#include "generator.h"

namespace {

bool WriteSounds(const std::filesystem::path& gameDir) {
  std::vector<SoundRecipe> recipes = EffectSoundRecipes();
  for (auto family : {MusicSoundRecipes, VoiceSoundRecipes}) {
    std::vector<SoundRecipe> more = family();
    recipes.insert(recipes.end(), more.begin(), more.end());
  }
  std::vector<std::vector<std::uint8_t>> files(recipes.size());
  ParallelFor(recipes.size(), [&](std::size_t i) {
    const Sound sound = recipes[i].make();
    if (!sound.samples.empty()) files[i] = EncodeWav(sound);
  });
  bool ok = true;
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    if (files[i].empty()) {
      std::fprintf(stderr, "gearwrack-content: could not make %s\n", recipes[i].path.c_str());
      ok = false;
      continue;
    }
    ok = WriteContentFile(gameDir, recipes[i].path, files[i].data(), files[i].size()) && ok;
  }
  return ok;
}

const ContentPart part("assets-sounds", WriteSounds);

}  // namespace
