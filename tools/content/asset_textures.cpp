// The texture part: paints every recipe (on all cores; each result lands in
// its own slot, so the order of work does not change the bytes) and writes
// them in list order.
#include "asset_textures.h"

#include "asset_image_files.h"
#include "asset_parallel.h"
#include "generator.h"

namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool WriteTextures(const std::filesystem::path& gameDir) {
  const std::vector<TextureRecipe> recipes = AllTextureRecipes();
  std::vector<std::vector<std::uint8_t>> files(recipes.size());
  ParallelFor(recipes.size(), [&](std::size_t i) { files[i] = EncodeTexture(recipes[i]); });
  bool ok = true;
  for (std::size_t i = 0; i < recipes.size(); ++i)
    ok = WriteContentFile(gameDir, recipes[i].path, files[i].data(), files[i].size()) && ok;
  return ok;
}

const ContentPart part("assets-textures", WriteTextures);

}  // namespace

std::vector<TextureRecipe> AllTextureRecipes() {
  std::vector<TextureRecipe> all;
  for (auto family : {WidgetTextureRecipes, HudTextureRecipes, PageTextureRecipes, WorldTextureRecipes,
                      ModelTextureRecipes}) {
    std::vector<TextureRecipe> recipes = family();
    all.insert(all.end(), std::make_move_iterator(recipes.begin()), std::make_move_iterator(recipes.end()));
  }
  return all;
}

std::vector<std::uint8_t> EncodeTexture(const TextureRecipe& recipe) {
  const std::vector<Canvas> images = recipe.paint();
  if (recipe.shape == TextureShape::Cube) return EncodeDdsCube(images);
  if (EndsWith(recipe.path, ".png")) return EncodePng(images.front());
  return EncodeDds(images.front(), recipe.shape == TextureShape::FlatWithMips);
}
