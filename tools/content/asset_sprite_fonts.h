// Bakes sprite fonts (the format of src/ui/sprite_font_format.h) from vector
// fonts: printable ASCII, '?' as the default glyph, shelf-packed into an
// atlas whose width is the smallest power of two that keeps it about square.
#pragma once

#include <cstdint>
#include <vector>

struct SpriteFontRecipe {
  const char* path;      // under the game directory
  const char* fontFile;  // vector font
  float pixelSize;       // pixels per em
  float tracking;        // extra pixels between letters
};

const std::vector<SpriteFontRecipe>& SpriteFontRecipes();
std::vector<std::uint8_t> BakeSpriteFont(const SpriteFontRecipe& recipe);
