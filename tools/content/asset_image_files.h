// Encoders of the image files the game reads: DDS (uncompressed RGBA8 with
// the legacy pixel-format masks, optionally with a mip chain or as a cube map)
// and PNG. Pixels are the canvas's straight RGBA8, row 0 at the top.
#pragma once

#include <cstdint>
#include <vector>

#include "asset_canvas.h"

std::vector<std::uint8_t> EncodeDds(const Canvas& image, bool withMips);
// Six square faces in the order +X, -X, +Y, -Y, +Z, -Z, each with a full mip chain.
std::vector<std::uint8_t> EncodeDdsCube(const std::vector<Canvas>& faces);
std::vector<std::uint8_t> EncodePng(const Canvas& image);
