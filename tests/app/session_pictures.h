// Screenshots of scripted sessions: where they go, and counting the pixels of
// a colour in the middle of one (ahead of the player).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/image_png.h"

inline std::string ScratchPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
}

// Where a session's screenshot goes: the folder GEARWRACK_DOCS_DIR names when
// set (pictures for the README), else a scratch file of this process.
inline std::string PicturePath(const std::string& name) {
  if (const char* docs = std::getenv("GEARWRACK_DOCS_DIR")) return std::string(docs) + "/" + name;
  return ScratchPath(name);
}

inline PngImage ReadPicture(const std::string& path) {
  PngImage image;
  std::string error;
  EXPECT_TRUE(ReadPngFile(path, image, error)) << error;
  return image;
}

// Pixels of the rectangle [x0, x1) x [y0, y1) whose colour (RGBA bytes)
// passes the given test.
template <class ColourTest>
int CountPixels(const PngImage& image, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1,
                ColourTest matches) {
  int count = 0;
  for (std::uint32_t y = y0; y < std::min(y1, image.height); ++y)
    for (std::uint32_t x = x0; x < std::min(x1, image.width); ++x)
      count += matches(&image.pixels[(y * image.width + x) * 4]);
  return count;
}

// Pixels in the middle of the screen, ahead of the player, whose colour
// passes the given test.
template <class ColourTest>
int MiddlePixels(const std::string& path, ColourTest matches) {
  const PngImage image = ReadPicture(path);
  return CountPixels(image, image.width / 3, image.height / 3, image.width * 2 / 3, image.height * 5 / 6, matches);
}
