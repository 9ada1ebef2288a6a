// The texture recipes of the content generator: each names a file under the
// game directory and a function that paints it. Recipes are pure functions
// of nothing, so the same bytes come out on every run and they may be painted
// on several threads at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "asset_canvas.h"

enum class TextureShape {
  Flat,           // one image, no mips (2D sprites drawn at their layout size)
  FlatWithMips,   // one image with a full mip chain (world textures)
  Cube,           // six faces +X, -X, +Y, -Y, +Z, -Z with mips
};

struct TextureRecipe {
  std::string path;
  TextureShape shape;
  std::function<std::vector<Canvas>()> paint;  // one canvas, or six for a cube
};

// The recipe lists, one per family, concatenated by AllTextureRecipes.
std::vector<TextureRecipe> WidgetTextureRecipes();
std::vector<TextureRecipe> HudTextureRecipes();
std::vector<TextureRecipe> PageTextureRecipes();
std::vector<TextureRecipe> WorldTextureRecipes();
std::vector<TextureRecipe> ModelTextureRecipes();
std::vector<TextureRecipe> AllTextureRecipes();

// The encoded file of a recipe (DDS, or PNG for ".png" paths).
std::vector<std::uint8_t> EncodeTexture(const TextureRecipe& recipe);
