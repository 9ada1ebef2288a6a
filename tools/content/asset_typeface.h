// Vector fonts from the system's font packages, rasterised with FreeType: single
// glyphs for the sprite-font baker and whole lines of text for logos and labels
// painted into textures. Sizes are in pixels per em.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "asset_canvas.h"

struct GlyphBitmap {
  int width = 0, height = 0;
  float left = 0, top = 0;  // bitmap corner relative to the pen on the baseline (top is up)
  float advance = 0;
  std::vector<std::uint8_t> coverage;
};

struct TextMask {
  int width = 0, height = 0;
  std::vector<float> coverage;
};

class Typeface {
 public:
  Typeface(const std::string& path, float pixelSize);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  bool IsOpen() const { return face != nullptr; }
  bool HasGlyph(char32_t character) const;
  GlyphBitmap Render(char32_t character) const;
  float Ascender() const;    // baseline below the top of a line
  float LineHeight() const;  // baseline to baseline
  // One line of text, tracking pixels added between letters, with padding on every side.
  TextMask RenderLine(const std::string& text, float tracking, int padding) const;

 private:
  struct Library;
  std::unique_ptr<Library> library;
  void* face = nullptr;
};

// Paints a text mask with its top-left corner at (x, y) using the shape style
// (fill, bevel, outline, shadow, glow) as if the letters were one shape.
void DrawText(Canvas& canvas, const TextMask& text, int x, int y, const Style& style);
// Convenience: a centred line of text in the given face, size and style.
void DrawCentredText(Canvas& canvas, const std::string& fontPath, float pixelSize, float tracking,
                     const std::string& text, float centreX, float centreY, const Style& style);
