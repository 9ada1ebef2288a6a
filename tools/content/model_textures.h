// The textures the generated meshes name, for the asset part to generate.
//
// Every model texture is a palette: a 4 x 4 grid of swatches, swatch k in
// column k % 4 and row k / 4 (row 0 at the top, v = 0). A mesh part samples
// only the middle 80 % of its swatch's cell, so each cell may carry its own
// pattern (panel lines, grain) as long as its edges keep the cell's colour.
// Names are plain file names (no folders); the game loads "Assets/" + name.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

inline constexpr int kSwatchGrid = 4;
inline constexpr int kSwatchCount = kSwatchGrid * kSwatchGrid;

struct ModelTexture {
  const char* name;
  // 0xRRGGBB colour of each swatch; swatches a texture does not use are grey.
  std::array<std::uint32_t, kSwatchCount> swatches;
};

// Every texture a generated mesh names, each once, in a fixed order.
std::span<const ModelTexture> ModelTextures();

// Just the names, in the same order.
std::span<const char* const> ModelTextureNames();

// Texture coordinate of a part's own (u, v) in 0..1 inside swatch k.
glm::vec2 SwatchCoordinate(int swatch, glm::vec2 partUv);
