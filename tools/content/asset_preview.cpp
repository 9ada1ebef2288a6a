// Contact sheets of the generated textures and sprite fonts, for the docs.
// Written only when GEARWRACK_DOCS_DIR names a folder; the game directory is
// not touched. The fonts are drawn from their baked files, so the sheet also
// shows that the sprite-font records read back as intended.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

#include "asset_image_files.h"
#include "asset_parallel.h"
#include "asset_sprite_fonts.h"
#include "asset_textures.h"
#include "generator.h"
#include "ui/sprite_font_format.h"

namespace {

struct BakedFont {
  SpriteFontHeader header{};
  std::map<std::uint32_t, SpriteFontGlyph> glyphs;
  std::vector<std::uint8_t> atlas;
};

// Expects a complete file as the baker returns it, since no length is checked: the header, then
// glyphCount records, then the atlas with one coverage byte per pixel up to the end.
BakedFont ReadFont(const std::vector<std::uint8_t>& file) {
  BakedFont font;
  std::memcpy(&font.header, file.data(), sizeof font.header);
  const std::size_t glyphBytes = sizeof(SpriteFontGlyph) * font.header.glyphCount;
  for (std::uint32_t i = 0; i < font.header.glyphCount; ++i) {
    SpriteFontGlyph g;
    // Copied rather than cast in place, because a byte buffer gives no guarantee of the alignment
    // a record needs.
    std::memcpy(&g, file.data() + sizeof font.header + i * sizeof g, sizeof g);
    font.glyphs[g.character] = g;
  }
  font.atlas.assign(file.begin() + static_cast<std::ptrdiff_t>(sizeof font.header + glyphBytes), file.end());
  return font;
}

// The pen starts at (x, y) and each glyph is placed by its own offset from there; a newline
// returns to the starting x. Text is read byte by byte, with no decoding of multi-byte characters.
void DrawString(Canvas& canvas, const BakedFont& font, const std::string& text, float x, float y, Rgba color) {
  float penX = x, penY = y;
  for (const char ch : text) {
    if (ch == '\n') {
      penX = x;
      penY += font.header.lineSpacing;
      continue;
    }
    auto found = font.glyphs.find(static_cast<unsigned char>(ch));
    // A character without a glyph falls back to the font's default one, which must exist because
    // the result is used unchecked.
    if (found == font.glyphs.end()) found = font.glyphs.find(font.header.defaultCharacter);
    const SpriteFontGlyph& g = found->second;
    for (int gy = 0; gy < g.height; ++gy)
      for (int gx = 0; gx < g.width; ++gx) {
        const float coverage = font.atlas[static_cast<std::size_t>(g.y + gy) * font.header.atlasWidth + g.x + gx] / 255.0f;
        // Only the drawing position is cut to whole pixels; the pen keeps its fraction, so
        // rounding does not build up along a line.
        canvas.Blend(static_cast<int>(penX + g.offsetX) + gx, static_cast<int>(penY + g.offsetY) + gy, color, coverage);
      }
    penX += g.advance;
  }
}

// Box-filtered copy of source scaled to fit inside (w, h), drawn at (x, y).
void StampScaled(Canvas& canvas, const Canvas& source, int x, int y, int w, int h) {
  // The cap of 1 means small pictures are centred but not enlarged. A 512 x 512 source in a 280 x
  // 206 area gets scale 206 / 512, about 0.402, and is drawn 206 x 206 with 37 pixels free on
  // either side.
  const float scale = std::min({1.0f, static_cast<float>(w) / source.Width(), static_cast<float>(h) / source.Height()});
  const int outW = std::max(1, static_cast<int>(source.Width() * scale)), outH = std::max(1, static_cast<int>(source.Height() * scale));
  const int ox = x + (w - outW) / 2, oy = y + (h - outH) / 2;
  for (int py = 0; py < outH; ++py)
    for (int px = 0; px < outW; ++px) {
      const int sx0 = static_cast<int>(px / scale), sy0 = static_cast<int>(py / scale);
      // Each output pixel averages the source block it covers: at scale 0.402, pixel 1 takes
      // columns 2 and 3 and pixel 2 takes columns 4 to 6. The max keeps a block at least one pixel
      // wide when rounding would leave it empty.
      const int sx1 = std::max(sx0 + 1, static_cast<int>((px + 1) / scale)), sy1 = std::max(sy0 + 1, static_cast<int>((py + 1) / scale));
      Rgba sum{};
      float weight = 0;
      for (int sy = sy0; sy < std::min(sy1, source.Height()); ++sy)
        for (int sx = sx0; sx < std::min(sx1, source.Width()); ++sx) {
          const Rgba& p = source.At(sx, sy);
          // Colour is weighted by alpha so that the hidden colour of transparent pixels does not
          // bleed into the edges.
          sum = {sum.r + p.r * p.a, sum.g + p.g * p.a, sum.b + p.b * p.a, sum.a + p.a};
          weight += 1;
        }
      // Dividing by the summed alpha gives back a straight colour, and the mean alpha becomes the
      // coverage: one opaque red and one clear pixel yield red at 0.5. Fully clear blocks are
      // skipped, which also avoids dividing by zero.
      if (sum.a > 0) canvas.Blend(ox + px, oy + py, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1}, sum.a / weight);
    }
}

bool Save(const std::filesystem::path& path, const Canvas& canvas) {
  const std::vector<std::uint8_t> png = EncodePng(canvas);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

Canvas Checkerboard(int width, int height) {
  Canvas sheet(width, height);
  sheet.FillAll([](float x, float y) {
    const bool dark = (static_cast<int>(x) / 16 + static_cast<int>(y) / 16) % 2 == 0;
    return dark ? Hex(0x2b2f36) : Hex(0x3a3f48);
  });
  return sheet;
}

bool TextureSheet(const std::filesystem::path& file, const std::vector<TextureRecipe>& recipes, const BakedFont& label) {
  constexpr int kCellW = 300, kCellH = 250, kColumns = 6;
  // Rounds up so a part-filled last row still gets its space: 13 recipes need (13 + 5) / 6 = 3
  // rows.
  const int rows = static_cast<int>((recipes.size() + kColumns - 1) / kColumns);
  Canvas sheet = Checkerboard(kCellW * kColumns, kCellH * rows);
  std::vector<std::vector<Canvas>> painted(recipes.size());
  // Painting runs in parallel, each result going to its own presized slot. Stamping stays on one
  // thread because the cells share one sheet.
  ParallelFor(recipes.size(), [&](std::size_t i) { painted[i] = recipes[i].paint(); });
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    const int x = static_cast<int>(i % kColumns) * kCellW, y = static_cast<int>(i / kColumns) * kCellH;
    StampScaled(sheet, painted[i].front(), x + 10, y + 8, kCellW - 20, kCellH - 44);
    const std::string& path = recipes[i].path;
    // For a path without a slash, find_last_of returns npos and adding 1 wraps to 0, so the whole
    // path is the label.
    DrawString(sheet, label, path.substr(path.find_last_of('/') + 1), x + 10.0f, y + kCellH - 32.0f, Hex(0xffffff));
  }
  return Save(file, sheet);
}

bool FontSheet(const std::filesystem::path& file) {
  const char* sample = "GEARWRACK  Gold: $250  Wave 3\nThe quick brown fox jumps over the lazy dog 0123456789 !?.,:;'\"()-+/%";
  std::vector<BakedFont> fonts;
  int height = 20;
  for (const SpriteFontRecipe& recipe : SpriteFontRecipes()) {
    fonts.push_back(ReadFont(BakeSpriteFont(recipe)));
    // Fonts are baked before the sheet exists because its height depends on their line spacing.
    // Two sample lines plus 40 pixels for the label and gap make 100 pixels at a spacing of 30;
    // the drawing loop below must advance by the same amount.
    height += static_cast<int>(fonts.back().header.lineSpacing * 2 + 40);
  }
  Canvas sheet(2600, height, Hex(0x10161d));
  float y = 10;
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    DrawString(sheet, fonts.front(), SpriteFontRecipes()[i].path, 10, y, Hex(0x37d6ff));
    DrawString(sheet, fonts[i], sample, 10, y + 26, Hex(0xffffff));
    y += fonts[i].header.lineSpacing * 2 + 40;
  }
  return Save(file, sheet);
}

bool WritePreviews(const std::filesystem::path&) {
  const char* docs = std::getenv("GEARWRACK_DOCS_DIR");
  // Having no folder to write to counts as success, not as a failed part.
  if (!docs || !*docs) return true;
  const std::filesystem::path dir = docs;
  // The labels use the third recipe's font file at size 20, so the recipe list needs at least
  // three entries.
  const BakedFont label = ReadFont(BakeSpriteFont({"", SpriteFontRecipes()[2].fontFile, 20, 0}));
  std::vector<TextureRecipe> ui = WidgetTextureRecipes(), hud = HudTextureRecipes(), pages = PageTextureRecipes();
  ui.insert(ui.end(), hud.begin(), hud.end());
  std::vector<TextureRecipe> world = WorldTextureRecipes(), models = ModelTextureRecipes();
  world.insert(world.end(), models.begin(), models.end());
  const bool a = TextureSheet(dir / "content-ui-textures.png", ui, label);
  const bool b = TextureSheet(dir / "content-page-textures.png", pages, label);
  const bool c = TextureSheet(dir / "content-world-textures.png", world, label);
  // The texture results are stored first and FontSheet leads the chain, so short-circuiting cannot
  // skip a sheet after another has failed.
  return FontSheet(dir / "content-sprite-fonts.png") && a && b && c;
}

const ContentPart part("assets-zz-previews", WritePreviews);

}  // namespace
