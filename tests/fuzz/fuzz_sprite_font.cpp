// Sprite-font reader: an accepted font has sorted glyphs whose boxes lie
// inside the atlas, a glyph for its default character and one coverage byte
// per atlas pixel.
#include <vector>

#include "fuzz_support.h"
#include "ui/sprite_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SpriteFontData font;
  std::string error;
  if (ParseSpriteFont(std::vector<std::uint8_t>(data, data + size), font, error)) {
    const SpriteFontHeader& header = font.header;
    FUZZ_CHECK(header.atlasWidth <= kSpriteFontMaxAtlasSide && header.atlasHeight <= kSpriteFontMaxAtlasSide);
    FUZZ_CHECK(font.coverage.size() == std::size_t{header.atlasWidth} * header.atlasHeight);
    FUZZ_CHECK(!font.glyphs.empty() && font.glyphs.size() == header.glyphCount);
    bool holdsDefault = false;
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
      const SpriteFontGlyph& g = font.glyphs[i];
      FUZZ_CHECK(g.x >= 0 && g.y >= 0 && g.width >= 0 && g.height >= 0);
      FUZZ_CHECK(std::int64_t{g.x} + g.width <= header.atlasWidth);
      FUZZ_CHECK(std::int64_t{g.y} + g.height <= header.atlasHeight);
      FUZZ_CHECK(i == 0 || font.glyphs[i - 1].character < g.character);
      holdsDefault = holdsDefault || g.character == header.defaultCharacter;
    }
    FUZZ_CHECK(holdsDefault);
  } else {
    FUZZ_CHECK(!error.empty() && font.glyphs.empty());
  }
  return 0;
}
