// On-disk records of the game's sprite fonts (".spritefont" files), baked by
// the content generator from vector fonts and read by the UI toolkit.
//
// A file is little-endian and laid out in this order, with no padding between
// the parts:
//   SpriteFontHeader                       (32 bytes)
//   glyphCount x SpriteFontGlyph            (32 bytes each, sorted by character,
//                                            each character at most once)
//   atlasWidth x atlasHeight x uint8        glyph coverage, 0 = empty, 255 = full,
//                                            row by row, row 0 at the top
//
// Units are pixels of the 1920 x 1080 layout at scale 1. Text is drawn from a
// pen that starts at the text's top-left corner: each glyph's box is copied
// from the atlas with its top-left corner at pen + (offsetX, offsetY), tinted
// with the text colour (coverage is the alpha), then pen.x += advance. A line
// feed moves the pen back to the left edge and down by lineSpacing. A
// character the font lacks is drawn as the glyph of defaultCharacter, which
// the file always holds. The measured size of a text is the largest pen.x
// reached on any line by (pen.x - left + advance), and lineSpacing times the
// number of lines.
//
// Readers must check the magic and version, that glyphCount is at least 1,
// that the file is exactly as long as the three parts, and that every glyph
// box lies inside the atlas; a file failing any check is rejected whole.
// Dependency-free on purpose (standard headers only), shared by the generator,
// the reader and the tests.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "sprite fonts are little-endian and read by memcpy");

inline constexpr char kSpriteFontMagic[4] = {'G', 'W', 'S', 'F'};
inline constexpr std::uint32_t kSpriteFontVersion = 1;

struct SpriteFontHeader {
  char magic[4];                   // "GWSF"
  std::uint32_t version;           // kSpriteFontVersion
  std::uint32_t atlasWidth;        // pixels, at most 4096
  std::uint32_t atlasHeight;       // pixels, at most 4096
  std::uint32_t glyphCount;        // at least 1
  float lineSpacing;               // distance between two baselines
  float baseline;                  // from the top of a line to its baseline
  std::uint32_t defaultCharacter;  // drawn for characters the font lacks
};
static_assert(sizeof(SpriteFontHeader) == 32);
static_assert(offsetof(SpriteFontHeader, atlasWidth) == 8);
static_assert(offsetof(SpriteFontHeader, glyphCount) == 16);
static_assert(offsetof(SpriteFontHeader, defaultCharacter) == 28);

struct SpriteFontGlyph {
  std::uint32_t character;  // Unicode code point
  std::int32_t x, y;        // top-left corner of the glyph's box in the atlas
  std::int32_t width;       // box size; 0 x 0 for blanks such as the space
  std::int32_t height;
  float offsetX;  // box corner relative to the pen
  float offsetY;
  float advance;  // pen movement after the glyph
};
static_assert(sizeof(SpriteFontGlyph) == 32);
static_assert(offsetof(SpriteFontGlyph, x) == 4);
static_assert(offsetof(SpriteFontGlyph, width) == 12);
static_assert(offsetof(SpriteFontGlyph, offsetX) == 20);
static_assert(offsetof(SpriteFontGlyph, advance) == 28);

inline constexpr std::uint32_t kSpriteFontMaxAtlasSide = 4096;
