// The textures the generated meshes name: swatch palettes (see
// model_textures.h) with a little grain inside each swatch so surfaces do not
// look flat. A texture whose swatches are all one colour is tiled by its mesh,
// so its grain tiles too.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "asset_textures.h"
#include "model_textures.h"

namespace {

constexpr int kSize = 256, kCell = kSize / kSwatchGrid;

// A model texture name becomes a path under "Assets/": refuse anything that
// could leave that folder.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name != "." && name != "..";
}

Canvas Palette(const ModelTexture& texture) {
  const bool uniform = std::all_of(texture.swatches.begin(), texture.swatches.end(),
                                   [&](std::uint32_t c) { return c == texture.swatches[0]; });
  Canvas c(kSize, kSize);
  c.FillAll([&](float x, float y) {
    const int col = std::min(kSwatchGrid - 1, static_cast<int>(x) / kCell);
    const int row = std::min(kSwatchGrid - 1, static_cast<int>(y) / kCell);
    const Rgba base = Hex(texture.swatches[row * kSwatchGrid + col]);
    if (uniform) return Scaled(base, 0.85f + 0.3f * Fbm2(x / 16, y / 16, 4, kSize / 16));
    const float u = (x - col * kCell) / kCell, v = (y - row * kCell) / kCell;
    const float inner = std::clamp((0.4f - std::max(std::abs(u - 0.5f), std::abs(v - 0.5f))) / 0.1f, 0.0f, 1.0f);
    const float grain = 0.92f + 0.16f * Fbm2(x / 6, y / 6, 3);
    const float panel = std::abs(v - 0.5f) < 0.012f ? 0.85f : 1.0f;  // one faint panel seam per swatch
    return Scaled(base, 1 + (grain * panel - 1) * inner);
  });
  return c;
}

}  // namespace

std::vector<TextureRecipe> ModelTextureRecipes() {
  std::vector<TextureRecipe> recipes;
  for (const ModelTexture& texture : ModelTextures()) {
    if (!IsPlainFileName(texture.name)) {
      std::fprintf(stderr, "gearwrack-content: skipping model texture with unsafe name '%s'\n", texture.name);
      continue;
    }
    recipes.push_back({std::string("Assets/") + texture.name, TextureShape::FlatWithMips,
                       [&texture] { return std::vector<Canvas>{Palette(texture)}; }});
  }
  return recipes;
}
