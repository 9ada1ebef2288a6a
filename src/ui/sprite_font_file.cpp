// Reads a ".spritefont" file's three parts and makes every check the format
// asks for before anything is trusted.
#include <cstring>

#include "platform/file_bytes.h"
#include "ui/sprite_font.h"

namespace {

// Clears data again because a check may fail after the header or glyphs were already read into it.
// It is always false, so a check can return its result directly.
bool Reject(SpriteFontData& data, std::string& error, const std::string& reason) {
  data = {};
  error = reason;
  return false;
}

// The sums are 64-bit because x and width come straight from the file: x = 2147483647 with width =
// 1 gives 2147483648 here and is refused, where a 32-bit sum would overflow. A box may touch the
// atlas edge, since right and bottom are exclusive.
bool BoxInsideAtlas(const SpriteFontGlyph& g, const SpriteFontHeader& h) {
  const int64_t right = static_cast<int64_t>(g.x) + g.width, bottom = static_cast<int64_t>(g.y) + g.height;
  return g.x >= 0 && g.y >= 0 && g.width >= 0 && g.height >= 0 && right <= h.atlasWidth && bottom <= h.atlasHeight;
}

}  // namespace

bool ParseSpriteFont(const std::vector<uint8_t>& bytes, SpriteFontData& data, std::string& error) {
  data = {};
  ByteCursor cursor(bytes);
  SpriteFontHeader& header = data.header;
  if (!cursor.Read(header)) return Reject(data, error, "shorter than a sprite-font header");
  if (std::memcmp(header.magic, kSpriteFontMagic, 4) != 0) return Reject(data, error, "not a sprite font");
  if (header.version != kSpriteFontVersion)
    return Reject(data, error, "sprite-font version " + std::to_string(header.version) + " is not supported");
  if (header.glyphCount < 1) return Reject(data, error, "the font has no glyphs");
  if (header.atlasWidth > kSpriteFontMaxAtlasSide || header.atlasHeight > kSpriteFontMaxAtlasSide)
    return Reject(data, error, "the atlas is larger than 4096 pixels a side");
  const uint64_t atlasBytes = static_cast<uint64_t>(header.atlasWidth) * header.atlasHeight;
  // Two glyphs and a 64 x 32 atlas need 32 + 64 + 2048 = 2144 bytes.
  const uint64_t expected = sizeof(SpriteFontHeader) + uint64_t{header.glyphCount} * sizeof(SpriteFontGlyph) + atlasBytes;
  // This must come before the resize: it ties glyphCount to bytes that are really there, so a huge
  // count cannot cause a huge allocation, and the later reads stay inside the buffer.
  if (bytes.size() != expected)
    return Reject(data, error, "the file is " + std::to_string(bytes.size()) + " bytes, its records need " +
                                   std::to_string(expected));
  data.glyphs.resize(header.glyphCount);
  cursor.Read(data.glyphs.data(), data.glyphs.size() * sizeof(SpriteFontGlyph));
  bool holdsDefault = false;
  for (size_t i = 0; i < data.glyphs.size(); ++i) {
    const SpriteFontGlyph& g = data.glyphs[i];
    if (!BoxInsideAtlas(g, header))
      return Reject(data, error, "glyph " + std::to_string(g.character) + " lies outside the atlas");
    // Equal neighbours fail too, which rules out duplicates: 65, 66, 66 is refused at i = 2.
    if (i > 0 && g.character <= data.glyphs[i - 1].character)
      return Reject(data, error, "glyphs are not sorted by character");
    holdsDefault = holdsDefault || g.character == header.defaultCharacter;
  }
  if (!holdsDefault) return Reject(data, error, "the default character has no glyph");
  data.coverage.assign(bytes.end() - static_cast<std::ptrdiff_t>(atlasBytes), bytes.end());
  return true;
}
