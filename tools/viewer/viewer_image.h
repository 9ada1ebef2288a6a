// RGBA8 pictures in memory (rows top first), written as PNG files, with
// small text labels drawn into them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ViewerImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  ViewerImage() = default;
  ViewerImage(int w, int h, uint8_t red, uint8_t green, uint8_t blue);
  // Copies source with its top-left corner at (x, y), clipped to this image.
  void Paste(const ViewerImage& source, int x, int y);
};

// False with a reason when the file cannot be written.
bool WritePng(const ViewerImage& image, const std::string& path, std::string& error);

// Draws text in a small built-in bitmap font, each font pixel scale x scale
// picture pixels, with the top-left corner at (x, y); clipped to the image.
void DrawLabel(ViewerImage& image, int x, int y, const std::string& text, int scale, const uint8_t color[3]);
// Width in picture pixels of text drawn at this scale.
int LabelWidth(const std::string& text, int scale);
