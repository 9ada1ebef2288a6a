/*
 * Renders the characters of each recipe's font, packs their coverage bitmaps into one atlas and
 * writes a file of header, glyph records and atlas bytes, in that order. Pack fixes the positions,
 * then BakeSpriteFont fills in the metrics and copies the pixels; bitmaps, characters and glyph
 * records share one index, so none may be reordered alone. An empty result stands for a font that
 * could not be opened, and WriteSpriteFonts turns it into a failure.
 */
#include "asset_sprite_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "asset_font_files.h"
#include "asset_typeface.h"
#include "generator.h"
#include "ui/sprite_font_format.h"

namespace {

constexpr char32_t kFirstCharacter = 32, kLastCharacter = 126, kDefaultCharacter = '?';
// Blank texels around the glyphs, so that filtered sampling does not pick up a neighbour.
constexpr int kPadding = 1;

struct Packed {
  std::vector<SpriteFontGlyph> glyphs;
  int width = 0, height = 0;
};

// Places boxes row by row at the given atlas width; returns the height used.
int Shelve(const std::vector<GlyphBitmap>& bitmaps, int width, std::vector<SpriteFontGlyph>& glyphs) {
  int x = kPadding, y = kPadding, rowHeight = 0;
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    const GlyphBitmap& b = bitmaps[i];
    // The right padding counts too: at width 64, a 13-pixel glyph at x = 50 just fits.
    if (x + b.width + kPadding > width) {
      x = kPadding;
      y += rowHeight + kPadding;
      rowHeight = 0;
    }
    glyphs[i].x = b.width > 0 ? x : 0;
    glyphs[i].y = b.height > 0 ? y : 0;
    x += b.width + kPadding;
    rowHeight = std::max(rowHeight, b.height);
  }
  return y + rowHeight + kPadding;
}

// Doubles the width until the atlas is no taller than wide, or the largest side is reached. Each
// try overwrites the positions of the one before, so one glyph array serves them all.
Packed Pack(const std::vector<GlyphBitmap>& bitmaps) {
  Packed packed;
  packed.glyphs.resize(bitmaps.size());
  for (int width = 64;; width *= 2) {
    const int height = Shelve(bitmaps, width, packed.glyphs);
    if (height <= width || width >= static_cast<int>(kSpriteFontMaxAtlasSide)) {
      packed.width = width;
      // Rounds up to a multiple of four: 57 becomes 60.
      packed.height = (height + 3) / 4 * 4;
      return packed;
    }
  }
}

// Writes the record's bytes as they lie in memory, so T must be trivially copyable, and its layout
// and the machine's byte order become part of the file.
template <class T>
void Append(std::vector<std::uint8_t>& out, const T& record) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

bool WriteSpriteFonts(const std::filesystem::path& gameDir) {
  bool ok = true;
  for (const SpriteFontRecipe& recipe : SpriteFontRecipes()) {
    const std::vector<std::uint8_t> file = BakeSpriteFont(recipe);
    // ok comes last so that one failed font does not stop the rest from being made.
    ok = !file.empty() && WriteContentFile(gameDir, recipe.path, file.data(), file.size()) && ok;
  }
  return ok;
}

const ContentPart part("assets-fonts", WriteSpriteFonts);

}  // namespace

const std::vector<SpriteFontRecipe>& SpriteFontRecipes() {
  static const std::vector<SpriteFontRecipe> recipes = {
      {"Assets/Fonts/Cyberdyne_14.spritefont", kDisplayFontFile, 18, 0.8f},
      {"Assets/Fonts/Cyberdyne_18.spritefont", kDisplayFontFile, 23, 1.0f},
      {"Assets/Fonts/Cyberdyne_22.spritefont", kDisplayFontFile, 28, 1.3f},
      {"Assets/Fonts/Cyberdyne_24.spritefont", kDisplayFontFile, 30, 1.4f},
      {"Assets/Fonts/Cyberdyne_45.spritefont", kDisplayFontFile, 56, 2.7f},
      {"Assets/Fonts/Cyberdyne_72.spriteFont", kDisplayFontFile, 90, 4.5f},
      {"Assets/Fonts/GameOver100.spritefont", kHeavyFontFile, 150, 3.0f},
      {"Assets/Fonts/GameOver150.spritefont", kHeavyFontFile, 225, 4.5f},
      {"DrawingStuff/Arial.spritefont", kSansFontFile, 24, 0},
      {"DrawingStuff/ComicSans.spritefont", kComicFontFile, 26, 0},
  };
  return recipes;
}

std::vector<std::uint8_t> BakeSpriteFont(const SpriteFontRecipe& recipe) {
  const Typeface face(recipe.fontFile, recipe.pixelSize);
  if (!face.IsOpen()) return {};
  std::vector<GlyphBitmap> bitmaps;
  std::vector<char32_t> characters;
  for (char32_t c = kFirstCharacter; c <= kLastCharacter; ++c) {
    // The default character is baked even if the font lacks it, as the header refers to it.
    if (!face.HasGlyph(c) && c != kDefaultCharacter) continue;
    characters.push_back(c);
    bitmaps.push_back(face.Render(c));
  }
  Packed packed = Pack(bitmaps);
  const float baseline = std::round(face.Ascender());
  std::vector<std::uint8_t> atlas(static_cast<std::size_t>(packed.width) * packed.height, 0);
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    const GlyphBitmap& b = bitmaps[i];
    SpriteFontGlyph& g = packed.glyphs[i];
    g.character = characters[i];
    g.width = b.width;
    g.height = b.height;
    g.offsetX = b.left;
    // Distance from the top of the line down to the bitmap: baseline 20 and top 14 give 6.
    g.offsetY = baseline - b.top;
    g.advance = std::round(b.advance + recipe.tracking);
    // Rows are copied one at a time because the atlas and the glyph bitmap have different strides.
    for (int y = 0; y < b.height; ++y)
      std::memcpy(&atlas[static_cast<std::size_t>(g.y + y) * packed.width + g.x], &b.coverage[y * b.width],
                  static_cast<std::size_t>(b.width));
  }
  SpriteFontHeader header{};
  std::memcpy(header.magic, kSpriteFontMagic, 4);
  header.version = kSpriteFontVersion;
  header.atlasWidth = static_cast<std::uint32_t>(packed.width);
  header.atlasHeight = static_cast<std::uint32_t>(packed.height);
  header.glyphCount = static_cast<std::uint32_t>(packed.glyphs.size());
  header.lineSpacing = std::round(face.LineHeight());
  header.baseline = baseline;
  header.defaultCharacter = kDefaultCharacter;
  std::vector<std::uint8_t> file;
  Append(file, header);
  for (const SpriteFontGlyph& g : packed.glyphs) Append(file, g);
  file.insert(file.end(), atlas.begin(), atlas.end());
  return file;
}
