/*
 * Keeps a picture as one block of bytes, with pixel (x, y) at (y * width + x) * 4, and passes that
 * block to the PNG writer. Labels are turned into quads by stb_easy_font and filled as opaque
 * rectangles. Pasting and filling clip to the image, so positions may be negative or past an edge.
 */
#include "viewer_image.h"

#include <stb/stb_easy_font.h>

#include <algorithm>
#include <cstring>
#include "platform/image_png.h"

ViewerImage::ViewerImage(int w, int h, uint8_t red, uint8_t green, uint8_t blue)
    : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = red, rgba[i + 1] = green, rgba[i + 2] = blue, rgba[i + 3] = 255;
  }
}

void ViewerImage::Paste(const ViewerImage& source, int x, int y) {
  const int left = std::max(0, x), right = std::min(width, x + source.width);
  // Also keeps a negative width from becoming a huge size_t in the copy below.
  if (left >= right) return;
  for (int row = std::max(0, y); row < std::min(height, y + source.height); ++row) {
    // Skips the source pixels cut off at the left and top: with x = -3, left is 0 and each row
    // starts at source column 3.
    const uint8_t* from = &source.rgba[(static_cast<size_t>(row - y) * source.width + (left - x)) * 4];
    std::memcpy(&rgba[(static_cast<size_t>(row) * width + left) * 4], from, static_cast<size_t>(right - left) * 4);
  }
}

bool WritePng(const ViewerImage& image, const std::string& path, std::string& error) {
  return WritePngFile(path, static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height),
                      image.rgba, &error);
}

namespace {

// stb_easy_font's vertex: position, then a colour it fills in.
struct FontVertex {
  float x, y, z;
  uint8_t color[4];
};

// The far edges are excluded: x0 = 2 and x1 = 5 fill columns 2, 3 and 4.
void FillRectangle(ViewerImage& image, int x0, int y0, int x1, int y1, const uint8_t color[3]) {
  for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
      uint8_t* pixel = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
      pixel[0] = color[0], pixel[1] = color[1], pixel[2] = color[2], pixel[3] = 255;
    }
}

}  // namespace

void DrawLabel(ViewerImage& image, int x, int y, const std::string& text, int scale, const uint8_t color[3]) {
  // About 270 bytes of vertices per character: room for the 100 kept.
  std::vector<FontVertex> vertices(2000);
  std::string line = text.substr(0, 100);
  const int quads = stb_easy_font_print(0, 0, line.data(), nullptr, vertices.data(),
                                        static_cast<int>(vertices.size() * sizeof(FontVertex)));
  // Every quad is an axis-aligned rectangle listed corner by corner.
  for (int q = 0; q < quads; ++q) {
    // Corners 0 and 2 are opposite. From (2, 0) to (5, 1) at scale 3 with the label at (10, 10),
    // columns 16 to 24 and rows 10 to 12 are filled.
    const FontVertex& a = vertices[q * 4];
    const FontVertex& c = vertices[q * 4 + 2];
    FillRectangle(image, x + static_cast<int>(a.x) * scale, y + static_cast<int>(a.y) * scale,
                  x + static_cast<int>(c.x) * scale, y + static_cast<int>(c.y) * scale, color);
  }
}

int LabelWidth(const std::string& text, int scale) {
  // Cut at the same 100 characters as DrawLabel, so the width matches what is drawn.
  std::string line = text.substr(0, 100);
  return stb_easy_font_width(line.data()) * scale;
}
