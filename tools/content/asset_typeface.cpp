/*
 * Composes FreeType glyphs into a float coverage mask for a line of text and paints it with the
 * canvas's shape styling. RenderLine gathers bitmaps from Render and places them along a pen;
 * DrawText turns the mask into a distance field for Canvas::DrawShape. A font that fails to open
 * leaves the face null, and the methods then give empty or zero results.
 */
#include "asset_typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

// Defined here to keep FreeType out of the header; the destructor must stay in this file too,
// where unique_ptr sees the complete type.
struct Typeface::Library {
  FT_Library handle = nullptr;
};

namespace {

FT_Face Face(void* face) { return static_cast<FT_Face>(face); }

}  // namespace

Typeface::Typeface(const std::string& path, float pixelSize) : library(std::make_unique<Library>()) {
  FT_Face opened = nullptr;
  // FT_New_Face runs only once the library has started. After a failure face stays null, and the
  // destructor still frees a library that did start.
  if (FT_Init_FreeType(&library->handle) != 0 || FT_New_Face(library->handle, path.c_str(), 0, &opened) != 0) {
    std::fprintf(stderr, "gearwrack-content: cannot open font %s\n", path.c_str());
    return;
  }
  FT_Set_Pixel_Sizes(opened, 0, static_cast<FT_UInt>(std::lround(pixelSize)));
  face = opened;
}

Typeface::~Typeface() {
  // The face goes first, because FT_Done_FreeType also destroys the faces belonging to the
  // library.
  if (face) FT_Done_Face(Face(face));
  if (library->handle) FT_Done_FreeType(library->handle);
}

bool Typeface::HasGlyph(char32_t character) const { return face && FT_Get_Char_Index(Face(face), character) != 0; }

GlyphBitmap Typeface::Render(char32_t character) const {
  GlyphBitmap glyph;
  if (!face || FT_Load_Char(Face(face), character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return glyph;
  const FT_GlyphSlot slot = Face(face)->glyph;
  glyph.width = static_cast<int>(slot->bitmap.width);
  glyph.height = static_cast<int>(slot->bitmap.rows);
  glyph.left = static_cast<float>(slot->bitmap_left);
  glyph.top = static_cast<float>(slot->bitmap_top);
  // Advances are 26.6 fixed point, 64 units to a pixel: 672 becomes 10.5.
  glyph.advance = slot->advance.x / 64.0f;
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
  // Copied row by row since pitch, the source stride, can exceed the width. The copy is needed
  // because the next load reuses the slot.
  for (int y = 0; y < glyph.height; ++y)
    std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, glyph.width, glyph.coverage.begin() + y * glyph.width);
  return glyph;
}

float Typeface::Ascender() const { return face ? Face(face)->size->metrics.ascender / 64.0f : 0; }

float Typeface::LineHeight() const { return face ? Face(face)->size->metrics.height / 64.0f : 0; }

TextMask Typeface::RenderLine(const std::string& text, float tracking, int padding) const {
  std::vector<GlyphBitmap> glyphs;
  float width = 0;
  for (const char c : text) {
    // Each byte is one code point; the unsigned cast keeps 0xE9 from widening as a negative
    // number.
    glyphs.push_back(Render(static_cast<unsigned char>(c)));
    width += glyphs.back().advance + tracking;
  }
  const float ascender = Ascender();
  TextMask mask;
  mask.width = static_cast<int>(std::ceil(width)) + 2 * padding;
  mask.height = static_cast<int>(std::ceil(LineHeight())) + 2 * padding;
  mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0.0f);
  float pen = static_cast<float>(padding);
  for (const GlyphBitmap& g : glyphs) {
    const int ox = static_cast<int>(std::lround(pen + g.left));
    // The baseline lies at padding + ascender and top counts upwards: padding 4, ascender 20 and
    // top 14 start the glyph at row 10.
    const int oy = static_cast<int>(std::lround(padding + ascender - g.top));
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        const int mx = ox + x, my = oy + y;
        if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) continue;
        float& cell = mask.coverage[static_cast<std::size_t>(my) * mask.width + mx];
        cell = std::max(cell, g.coverage[static_cast<std::size_t>(y) * g.width + x] / 255.0f);
      }
    pen += g.advance + tracking;
  }
  return mask;
}

void DrawText(Canvas& canvas, const TextMask& text, int x, int y, const Style& style) {
  const std::vector<float> field = MaskDistance(text.coverage, text.width, text.height);
  const Distance distance = [&](float px, float py) {
    const int mx = static_cast<int>(std::floor(px)) - x, my = static_cast<int>(std::floor(py)) - y;
    // Points off the mask read as very far from the letters, so outline and glow can't extend past
    // the padding.
    if (mx < 0 || my < 0 || mx >= text.width || my >= text.height) return 1e6f;
    return field[static_cast<std::size_t>(my) * text.width + mx];
  };
  canvas.DrawShape(distance, style,
                   {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + text.width),
                    static_cast<float>(y + text.height)});
}

void DrawCentredText(Canvas& canvas, const std::string& fontPath, float pixelSize, float tracking,
                     const std::string& text, float centreX, float centreY, const Style& style) {
  const Typeface face(fontPath, pixelSize);
  // Outline 3, glow 6 and shadow blur 5 give max(3, 6, 9) + 4 = 13 pixels on each side.
  const int padding = static_cast<int>(std::ceil(std::max({style.outlineWidth, style.glow, style.shadowBlur + 4}))) + 4;
  const TextMask mask = face.RenderLine(text, tracking, padding);
  DrawText(canvas, mask, static_cast<int>(centreX - mask.width * 0.5f), static_cast<int>(centreY - mask.height * 0.5f),
           style);
}
