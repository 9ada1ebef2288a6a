// PNG files decoded to 8-bit RGBA pixels, top row first, and written back.
//
// Only PNG is read, whatever the image library behind it knows: the file
// must start with the PNG signature, every chunk length must end inside the
// file and the header's size must be within kPngMaxDimension, all checked
// before the decoder allocates anything, so a forged file cannot ask for
// gigabytes. A bad file fails with a message.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct PngImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> pixels;  // width x height x 4 bytes, RGBA
};

// Larger than any picture the game shows (the screen is 1920 x 1080).
constexpr std::uint32_t kPngMaxDimension = 4096;

// Decodes a whole PNG file held in memory; false with error on a bad file.
bool DecodePng(std::span<const std::uint8_t> bytes, PngImage& image, std::string& error);
// Reads and decodes the file at path; the error names the path.
bool ReadPngFile(const std::string& path, PngImage& image, std::string& error);

// Writes RGBA pixels (rows top first, width x height x 4 bytes) as a PNG
// file; false when the pixels do not match the size or the file cannot be
// written, with the reason (path and system error) in error when given.
bool WritePngFile(const std::string& path, std::uint32_t width, std::uint32_t height,
                  const std::vector<std::uint8_t>& rgba, std::string* error = nullptr);
