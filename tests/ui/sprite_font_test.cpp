// The sprite-font reader against damaged copies of a real font, and the
// font's measurements.
#include <cstring>
#include <functional>

#include "platform/file_bytes.h"
#include "ui_session.h"

namespace {

constexpr const char* kFontPath = "Assets/Fonts/Cyberdyne_18.spritefont";

// EXPECT is used because ASSERT cannot return from a function that has a result. After a failed
// read the caller still gets whatever bytes there are.
std::vector<uint8_t> FontBytes() {
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(ReadFileBytes(kFontPath, bytes, error)) << error;
  return bytes;
}

// The reference points into the vector's own storage, so writing to it damages the file image in
// place. It needs at least a full header of bytes and must not be kept across a resize.
SpriteFontHeader& Header(std::vector<uint8_t>& bytes) { return *reinterpret_cast<SpriteFontHeader*>(bytes.data()); }
// The glyph table starts directly after the header. The index is not checked against the glyph
// count.
SpriteFontGlyph& Glyph(std::vector<uint8_t>& bytes, size_t i) {
  return reinterpret_cast<SpriteFontGlyph*>(bytes.data() + sizeof(SpriteFontHeader))[i];
}

TEST(SpriteFontFile, DamagedFilesAreRejectedWhole) {
  const struct {
    const char* damage;
    std::function<void(std::vector<uint8_t>&)> apply;
  } cases[] = {
      {"truncated by one byte", [](auto& b) { b.pop_back(); }},
      {"one byte too long", [](auto& b) { b.push_back(0); }},
      {"shorter than a header", [](auto& b) { b.resize(20); }},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }},
      {"unknown version", [](auto& b) { Header(b).version = 2; }},
      {"no glyphs", [](auto& b) { Header(b).glyphCount = 0; }},
      {"glyph count beyond the file", [](auto& b) { Header(b).glyphCount = 0x7fffffff; }},
      {"huge atlas", [](auto& b) { Header(b).atlasWidth = 1u << 20; }},
      {"glyph box past the atlas edge", [](auto& b) { Glyph(b, 40).x = static_cast<int32_t>(Header(b).atlasWidth); }},
      {"negative glyph box", [](auto& b) { Glyph(b, 40).y = -1; }},
      {"unsorted glyphs", [](auto& b) { std::swap(Glyph(b, 3).character, Glyph(b, 4).character); }},
      {"default character missing", [](auto& b) { Header(b).defaultCharacter = 1; }},
  };
  SpriteFontData data;
  std::string error;
  // Parsing the good file first fills data, so the first damaged copy has to clear the glyphs for
  // the check below to pass.
  ASSERT_TRUE(ParseSpriteFont(FontBytes(), data, error)) << error;
  for (const auto& c : cases) {
    // Every case starts from undamaged bytes, so a rejection comes from that one change alone.
    std::vector<uint8_t> bytes = FontBytes();
    c.apply(bytes);
    EXPECT_FALSE(ParseSpriteFont(bytes, data, error)) << c.damage;
    EXPECT_FALSE(error.empty()) << c.damage;
    EXPECT_TRUE(data.glyphs.empty()) << c.damage;
  }
}

class SpriteFontMetrics : public UiSession {};

TEST_F(SpriteFontMetrics, MeasureStringFollowsAdvancesAndLines) {
  const SpriteFont* font = ui->GetFont("Coalition_18");
  ASSERT_NE(font, nullptr);
  const float line = font->GetLineSpacing();
  // A zero line height would let the height checks below pass without proving anything.
  ASSERT_GT(line, 0);
  const glm::vec2 a = font->MeasureString("A"), ab = font->MeasureString("AB"), b = font->MeasureString("B");
  // The width is the plain sum of the two advances, with no adjustment between the pair.
  EXPECT_EQ(ab.x, a.x + b.x);
  EXPECT_EQ(ab.y, line);
  EXPECT_EQ(font->MeasureString("AB\nA"), glm::vec2(ab.x, 2 * line)) << "the longest line sets the width";
  EXPECT_EQ(font->MeasureString(""), glm::vec2(0, 0));
  EXPECT_FALSE(font->ContainsCharacter(0x01));
  EXPECT_EQ(font->MeasureString("\x01"), font->MeasureString("?")) << "missing characters use the default glyph";
  EXPECT_EQ(ui->GetFont("NoSuchFont"), nullptr);
}

}  // namespace
