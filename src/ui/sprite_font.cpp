/*
 * Loads a bitmap font and lays out text with it. Load reads and parses the file, builds the atlas
 * texture and keeps the glyph table. DrawString and MeasureString both walk the text through
 * ForEachGlyph, so drawn and measured advances agree. Lookups are binary searches, which need the
 * glyphs in ascending character order.
 */
#include "ui/sprite_font.h"

#include <algorithm>

#include "platform/file_bytes.h"
#include "platform/missing_files.h"

namespace {

// The coverage as white texels with straight alpha, so the text colour
// tints the glyphs directly.
std::shared_ptr<gpu::ShaderResourceView> CreateAtlas(gpu::Device& device, const SpriteFontData& data) {
  const uint32_t width = data.header.atlasWidth, height = data.header.atlasHeight;
  // A null result makes Load fail with its atlas message.
  if (width == 0 || height == 0) return nullptr;
  // Everything starts at 255 and only each fourth byte, the alpha, is replaced. The coverage has
  // to hold width times height bytes, because the upload takes its row size from the header.
  std::vector<uint8_t> texels(data.coverage.size() * 4, 255);
  for (size_t i = 0; i < data.coverage.size(); ++i) texels[4 * i + 3] = data.coverage[i];
  const gpu::Texture2DDesc desc{width,        height, 1, 1, gpu::Format::R8G8B8A8_UNORM, 1, 0,
                                gpu::Usage::Immutable, gpu::BindShaderResource};
  auto texture = device.CreateTexture2D(desc, {{texels.data(), width * 4, width * height * 4}});
  if (!texture) return nullptr;
  return device.CreateShaderResourceView(texture, {gpu::Format::R8G8B8A8_UNORM, false, 0, 1});
}

}  // namespace

std::unique_ptr<SpriteFont> SpriteFont::Load(gpu::Device& device, const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  std::string reason;
  SpriteFontData data;
  if (!ReadFileBytes(path, bytes, reason)) {
    if (error) *error = path + ": " + reason;
    return nullptr;
  }
  if (!ParseSpriteFont(bytes, data, reason)) {
    platform::ReportUnreadableFile(path, reason);
    if (error) *error = path + ": " + reason;
    return nullptr;
  }
  std::unique_ptr<SpriteFont> font(new SpriteFont());
  font->atlas = CreateAtlas(device, data);
  if (!font->atlas) {
    if (error) *error = path + ": cannot create the glyph atlas";
    return nullptr;
  }
  // Moved out only after CreateAtlas has finished reading data.
  font->glyphs = std::move(data.glyphs);
  font->lineSpacing = data.header.lineSpacing;
  font->defaultCharacter = data.header.defaultCharacter;
  return font;
}

bool SpriteFont::ContainsCharacter(uint32_t character) const {
  const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), character,
                                      [](const SpriteFontGlyph& g, uint32_t c) { return g.character < c; });
  // The search stops at the first character not below the wanted one, which may be a larger one,
  // hence the equality test.
  return found != glyphs.end() && found->character == character;
}

void SpriteFont::SetDefaultCharacter(uint32_t character) {
  // A character without a glyph is ignored, because FindGlyph relies on the default being in the
  // table.
  if (ContainsCharacter(character)) defaultCharacter = character;
}

const SpriteFontGlyph* SpriteFont::FindGlyph(uint32_t character) const {
  const auto lookUp = [this](uint32_t c) {
    return std::lower_bound(glyphs.begin(), glyphs.end(), c,
                            [](const SpriteFontGlyph& g, uint32_t wanted) { return g.character < wanted; });
  };
  auto found = lookUp(character);
  // The fallback result is not checked again: the default character must have a glyph for the
  // dereference below to be valid.
  if (found == glyphs.end() || found->character != character) found = lookUp(defaultCharacter);
  return &*found;
}

template <class Visit>
void SpriteFont::ForEachGlyph(const std::string& text, Visit visit) const {
  glm::vec2 pen(0, 0);
  for (const char ch : text) {
    if (ch == '\n') {
      pen = {0.0f, pen.y + lineSpacing};
      continue;
    }
    // Each byte is looked up as one character. Without the cast, a byte above 127 would be
    // negative where char is signed and become a huge code.
    const SpriteFontGlyph& glyph = *FindGlyph(static_cast<unsigned char>(ch));
    visit(glyph, pen);
    pen.x += glyph.advance;
  }
}

void SpriteFont::DrawString(SpriteBatch& batch, const std::string& text, glm::vec2 position, UIColor color,
                            float rotation, glm::vec2 origin, float scale, SpriteEffects effects,
                            float layerDepth) const {
  ForEachGlyph(text, [&](const SpriteFontGlyph& g, glm::vec2 pen) {
    // A blank glyph such as a space draws nothing, yet ForEachGlyph still advances the pen past
    // it.
    if (g.width == 0 || g.height == 0) return;
    const UIRect box{g.x, g.y, g.x + g.width, g.y + g.height};
    const glm::vec2 corner = pen + glm::vec2(g.offsetX, g.offsetY);
    // All glyphs share one position and differ in origin, so the string scales and turns as a
    // whole. A glyph whose corner is at 10 gets origin -10 and, at scale 2, lands 20 pixels to the
    // right. Flips mirror each glyph in its place, not the order of the text.
    batch.Draw(*atlas, position, &box, color, rotation, origin - corner, glm::vec2(scale), effects, layerDepth);
  });
}

glm::vec2 SpriteFont::MeasureString(const std::string& text) const {
  if (text.empty()) return {0, 0};
  float width = 0.0f;
  // The maximum is needed because a later line may be shorter. Widths count advances, not the
  // inked pixels.
  ForEachGlyph(text, [&](const SpriteFontGlyph& g, glm::vec2 pen) { width = std::max(width, pen.x + g.advance); });
  // A trailing newline counts as a further line: "ab\n" with spacing 20 is 40 high.
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  return {width, lineSpacing * static_cast<float>(lines)};
}
