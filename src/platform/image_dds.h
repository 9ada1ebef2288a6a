// DDS texture files parsed into a CPU description ready for upload: format,
// size, faces and the byte range of every mip level inside the file's bytes.
//
// Handles the legacy header and the DX10 extension header, 2D textures,
// arrays and cube maps (six faces), full or partial mip chains, in RGBA8,
// BGRA8/BGRX8 and BC1-BC5, BC7 (linear or sRGB). Every size, count and mip
// field is checked against the file before anything is allocated; a bad file
// fails with a message. DdsImage owns the file bytes its ranges point into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class DdsFormat { RGBA8, BGRA8, BGRX8, BC1, BC2, BC3, BC4, BC5, BC7 };

struct DdsLevel {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::size_t offset = 0;  // into DdsImage::bytes
  std::size_t size = 0;
};

struct DdsImage {
  DdsFormat format = DdsFormat::RGBA8;
  bool srgb = false;
  bool cube = false;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t mipCount = 0;
  std::uint32_t layerCount = 0;  // array slices x 6 for cube maps, in file order
  std::vector<DdsLevel> levels;  // layer-major: levels[layer * mipCount + mip]
  std::vector<std::uint8_t> bytes;

  const DdsLevel& Level(std::uint32_t layer, std::uint32_t mip) const { return levels[layer * mipCount + mip]; }
};

// Largest width or height accepted (the GL texture size limit here) and
// largest number of layers (array slices x faces).
constexpr std::uint32_t kDdsMaxDimension = 16384;
constexpr std::uint32_t kDdsMaxLayers = 2048;

bool IsBlockCompressed(DdsFormat format);

// Parses bytes (taking ownership) into image; false with error on a bad file.
bool ParseDds(std::vector<std::uint8_t> bytes, DdsImage& image, std::string& error);
// Reads and parses the file at path; the error names the path.
bool ReadDdsFile(const std::string& path, DdsImage& image, std::string& error);
