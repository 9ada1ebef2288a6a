// A sprite font: glyph boxes in one coverage atlas, read from the game's
// ".spritefont" files (layout in ui/sprite_font_format.h), drawn through a
// SpriteBatch.
//
// Text is narrow: each byte is one character (printable ASCII in the game's
// fonts); '\n' starts a new line lineSpacing pixels lower. Characters the
// font lacks are drawn as the default character. Sizes are layout pixels at
// scale 1. The atlas texture lives as long as the font.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gpu.h"
#include "ui/sprite_batch.h"
#include "ui/sprite_font_format.h"

// A font file's records after every check the format asks of readers.
struct SpriteFontData {
  SpriteFontHeader header{};
  std::vector<SpriteFontGlyph> glyphs;  // sorted by character
  std::vector<uint8_t> coverage;        // atlasWidth x atlasHeight, row 0 at the top
};

// False with the reason when the bytes are not a well-formed font; data is
// then left empty.
bool ParseSpriteFont(const std::vector<uint8_t>& bytes, SpriteFontData& data, std::string& error);

class SpriteFont {
 public:
  // Null with the reason in *error when the file is missing or malformed or
  // the atlas cannot be created.
  static std::unique_ptr<SpriteFont> Load(gpu::Device& device, const std::string& path,
                                          std::string* error = nullptr);

  // position is the top-left corner of the first line; origin (in unscaled
  // text pixels) is the point placed there and turned about.
  void DrawString(SpriteBatch& batch, const std::string& text, glm::vec2 position, UIColor color = kWhite,
                  float rotation = 0.0f, glm::vec2 origin = {0, 0}, float scale = 1.0f,
                  SpriteEffects effects = SpriteEffectsNone, float layerDepth = 0.0f) const;
  // Width of the longest line and lineSpacing times the number of lines.
  glm::vec2 MeasureString(const std::string& text) const;

  float GetLineSpacing() const { return lineSpacing; }
  // Ignored unless the font holds the character.
  void SetDefaultCharacter(uint32_t character);
  bool ContainsCharacter(uint32_t character) const;

 private:
  SpriteFont() = default;
  const SpriteFontGlyph* FindGlyph(uint32_t character) const;  // the default glyph when missing
  // Calls visit(glyph, pen) for every character that is not a line feed.
  template <class Visit>
  void ForEachGlyph(const std::string& text, Visit visit) const;

  std::vector<SpriteFontGlyph> glyphs;
  std::shared_ptr<gpu::ShaderResourceView> atlas;
  float lineSpacing = 0.0f;
  uint32_t defaultCharacter = 0;
};
