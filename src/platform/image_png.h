// PNG files decoded to 8-bit RGBA pixels, top row first.
//
// The image size is checked against kPngMaxDimension before any pixel memory
// is allocated, so a forged header cannot ask for gigabytes; a bad file
// fails with a message.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> pixels;  // width x height x 4 bytes, RGBA
};

constexpr std::uint32_t kPngMaxDimension = 16384;

bool ReadPngFile(const std::string& path, PngImage& image, std::string& error);

// Writes RGBA pixels (rows top first, width x height x 4 bytes) as a PNG
// file; false when the pixels do not match the size or the file cannot be
// written.
bool WritePngFile(const std::string& path, std::uint32_t width, std::uint32_t height,
                  const std::vector<std::uint8_t>& rgba);
