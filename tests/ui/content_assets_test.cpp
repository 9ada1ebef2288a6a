// The generated textures, sprite fonts and text files: each one the inventory
// lists exists in the game directory and reads back through the game's own
// readers (or, for the sprite fonts, the record layout the reader uses), at
// the sizes the layout draws them.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "platform/image_dds.h"
#include "platform/image_png.h"
#include "ui/sprite_font.h"
#include "ui/sprite_font_format.h"

// The inventory is data of the content generator; its two files are compiled in here.
#include "../../tools/content/inventory_assets.cpp"
#include "../../tools/content/model_textures.cpp"

// POSIX leaves this declaration to the program. The regeneration test hands it to posix_spawn so
// the generator runs with the same environment as the test.
extern char** environ;

namespace {

// A path that cannot be opened gives an empty vector, not an error. For the fonts, the size check
// in ExpectWellFormedFont is what turns a missing file into a failure.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  // The length is compared first because the subtraction is unsigned: a text shorter than the
  // suffix would wrap round to a huge position.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Paths come back in inventory order, as the inventory spells them. They are opened relative to
// the working directory, so the tests must run from the game directory.
std::vector<std::string> PathsOf(ContentKind kind) {
  std::vector<std::string> paths;
  for (const ContentItem& item : AssetInventory())
    if (item.kind == kind) paths.push_back(item.path);
  return paths;
}

bool AnyVisiblePixel(const std::uint8_t* rgba, std::size_t size) {
  // Starts at byte 3, the first pixel's alpha, and steps a whole RGBA pixel at a time. An empty
  // buffer has no visible pixel and gives false.
  for (std::size_t i = 3; i < size; i += 4)
    if (rgba[i] > 0) return true;
  return false;
}

TEST(ContentTextures, EveryTextureLoadsAndIsNotBlank) {
  const std::vector<std::string> textures = PathsOf(ContentKind::Texture);
  // Guards the loop below, which would pass without checking anything if the inventory came back
  // empty.
  ASSERT_GT(textures.size(), 60u);
  for (const std::string& path : textures) {
    SCOPED_TRACE(path);
    std::string error;
    if (EndsWith(path, ".png")) {
      PngImage png;
      ASSERT_TRUE(ReadPngFile(path, png, error)) << error;
      EXPECT_TRUE(AnyVisiblePixel(png.pixels.data(), png.pixels.size()));
      continue;
    }
    DdsImage dds;
    ASSERT_TRUE(ReadDdsFile(path, dds, error)) << error;
    EXPECT_EQ(dds.format, DdsFormat::RGBA8);
    // Works both ways: the sky must be a cube map, and no other DDS texture may be one.
    EXPECT_EQ(dds.cube, path == "NewSkyBox.dds");
    const DdsLevel& top = dds.Level(0, 0);
    EXPECT_TRUE(AnyVisiblePixel(dds.bytes.data() + top.offset, top.size));
  }
}

TEST(ContentTextures, SkyIsACubeWithAFullMipChain) {
  DdsImage sky;
  std::string error;
  ASSERT_TRUE(ReadDdsFile("NewSkyBox.dds", sky, error)) << error;
  EXPECT_TRUE(sky.cube);
  EXPECT_EQ(sky.layerCount, 6u);
  EXPECT_EQ(sky.width, sky.height);
  // Each level halves the side until it is 1, so a full chain of n levels belongs to a side of
  // 2^(n-1): 11 levels mean 1024. This also holds the side to a power of two.
  EXPECT_EQ(1u << (sky.mipCount - 1), sky.width);
}

TEST(ContentTextures, NaturalSizesMatchTheLayout) {
  const struct {
    const char* path;
    std::uint32_t width, height;
  } expected[] = {
      {"DrawingStuff/RectButton.dds", 400, 120},          {"DrawingStuff/RectButtonPressed.dds", 400, 120},
      {"DrawingStuff/RectButtonHighlight.dds", 400, 120}, {"DrawingStuff/CheckBoxImages/SquareButton.dds", 70, 70},
      {"DrawingStuff/SliderImages/SliderBackground2.dds", 400, 20},
      {"DrawingStuff/SliderImages/SliderForeground2.dds", 400, 20},
      {"DrawingStuff/NewCursor.dds", 25, 32},             {"DrawingStuff/NewMainMenuBackground2.dds", 1920, 1080},
      {"DrawingStuff/MeleeEnemy.dds", 250, 300},          {"DrawingStuff/Buffs/Decoy.dds", 150, 150},
      {"DrawingStuff/Styled-Rifle.dds", 200, 100},        {"DrawingStuff/EnemyUI.dds", 84, 84},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.path);
    DdsImage dds;
    std::string error;
    ASSERT_TRUE(ReadDdsFile(e.path, dds, error)) << error;
    EXPECT_EQ(dds.width, e.width);
    EXPECT_EQ(dds.height, e.height);
  }
  // The knob is a PNG and needs the other reader, so it cannot join the table above.
  PngImage knob;
  std::string error;
  ASSERT_TRUE(ReadPngFile("DrawingStuff/SliderImages/SliderKnob.png", knob, error)) << error;
  EXPECT_EQ(knob.width, 80u);
  EXPECT_EQ(knob.height, 80u);
}

// Checks every rule the sprite-font header states for readers.
void ExpectWellFormedFont(const std::vector<std::uint8_t>& file) {
  // Must come before the copy below, which would otherwise read past the end of a short file. A
  // failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_GE(file.size(), sizeof(SpriteFontHeader));
  SpriteFontHeader header;
  std::memcpy(&header, file.data(), sizeof header);
  ASSERT_EQ(std::memcmp(header.magic, kSpriteFontMagic, 4), 0);
  ASSERT_EQ(header.version, kSpriteFontVersion);
  ASSERT_GE(header.glyphCount, 1u);
  ASSERT_LE(header.atlasWidth, kSpriteFontMaxAtlasSide);
  ASSERT_LE(header.atlasHeight, kSpriteFontMaxAtlasSide);
  // The file is the header, the glyph records, then one byte per atlas texel, with nothing left
  // over. With 2 glyphs and a 4 x 4 atlas that is the header, 2 records and 16 bytes. Passing this
  // also keeps the glyph loop inside the buffer.
  ASSERT_EQ(file.size(), sizeof header + header.glyphCount * sizeof(SpriteFontGlyph) +
                             std::size_t{header.atlasWidth} * header.atlasHeight);
  EXPECT_GT(header.lineSpacing, 0);
  EXPECT_GT(header.baseline, 0);
  std::set<std::uint32_t> characters;
  std::uint32_t previous = 0;
  for (std::uint32_t i = 0; i < header.glyphCount; ++i) {
    SpriteFontGlyph g;
    std::memcpy(&g, file.data() + sizeof header + i * sizeof g, sizeof g);
    // Strictly greater rules out duplicates as well as disorder. The first glyph is exempt, having
    // no predecessor.
    EXPECT_TRUE(i == 0 || g.character > previous) << "glyphs sorted, each once";
    previous = g.character;
    characters.insert(g.character);
    EXPECT_GE(g.x, 0);
    EXPECT_GE(g.y, 0);
    EXPECT_LE(std::uint32_t(g.x + g.width), header.atlasWidth);
    EXPECT_LE(std::uint32_t(g.y + g.height), header.atlasHeight);
    EXPECT_GT(g.advance, 0) << "character " << g.character;
    // Only capitals must have a drawn box. Other glyphs, such as the space, may be empty but still
    // need an advance.
    if (g.character >= 'A' && g.character <= 'Z') {
      EXPECT_GT(g.width * g.height, 0);
    }
  }
  EXPECT_TRUE(characters.count(header.defaultCharacter));
  for (const char c : std::string("GEARWRACK gold: $0123456789 ?!.,")) EXPECT_TRUE(characters.count(c)) << c;
}

// Pixels of a flat RGBA texture's top level whose alpha passes `test`, within
// [x0, x1) x [y0, y1).
int CountTexels(const DdsImage& dds, int x0, int y0, int x1, int y1, bool (*test)(const std::uint8_t* texel)) {
  // Rows are width x 4 bytes apart, so in an 84 wide picture texel (60, 1) starts at byte (84 +
  // 60) x 4 = 576 of the level. Nothing is clamped: callers must pass a rectangle inside the
  // picture.
  const DdsLevel& top = dds.Level(0, 0);
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += test(dds.bytes.data() + top.offset + (y * top.width + x) * 4) ? 1 : 0;
  return count;
}

// The HUD draws "Enemies Left" from x = 800 over the enemy icon's 84 x 84
// rectangle at (740, 1015), whose last 19 rows lie below the screen; and the
// black decoy key letter at (240, 1030) over the decoy icon's 150 x 150 at
// (235, 914). Each picture leaves those places to its text and the screen.
TEST(ContentTextures, HudIconsKeepClearOfTheirTextsAndTheScreenEdge) {
  std::string error;
  DdsImage enemy, decoy;
  ASSERT_TRUE(ReadDdsFile("DrawingStuff/EnemyUI.dds", enemy, error)) << error;
  ASSERT_TRUE(ReadDdsFile("DrawingStuff/Buffs/Decoy.dds", decoy, error)) << error;
  ASSERT_EQ(enemy.width, 84u);
  ASSERT_EQ(decoy.width, 150u);
  // Alpha up to 8 of 255 counts as unseen, so a faint trace at a shape's edge does not fail the
  // test.
  const auto seen = [](const std::uint8_t* t) { return t[3] > 8; };
  // Screen x 800 is the icon's column 800 - 740 = 60, so columns 60 to 83 must be clear.
  EXPECT_EQ(CountTexels(enemy, 800 - 740, 0, 84, 84, seen), 0) << "under the text";
  // The screen ends at the icon's row 1080 - 1015 = 65, which leaves rows 65 to 83, the 19 hidden
  // ones.
  EXPECT_EQ(CountTexels(enemy, 0, 1080 - 1015, 84, 84, seen), 0) << "below the screen";
  // Under the letter: an opaque light key cap, so black reads on it.
  const auto light = [](const std::uint8_t* t) { return t[3] > 240 && t[0] + t[1] + t[2] > 3 * 170; };
  // Screen place minus icon corner, plus a small inset, gives (9, 122). The 16 x 16 square from
  // there must pass in all 256 texels.
  const int x0 = 240 - 235 + 4, y0 = 1030 - 914 + 6;
  EXPECT_EQ(CountTexels(decoy, x0, y0, x0 + 16, y0 + 16, light), 16 * 16);
}

TEST(ContentFonts, EverySpriteFontIsWellFormed) {
  const std::vector<std::string> fonts = PathsOf(ContentKind::Font);
  ASSERT_EQ(fonts.size(), 10u);
  for (const std::string& path : fonts) {
    SCOPED_TRACE(path);
    ExpectWellFormedFont(ReadAll(path));
    // And the game's own reader takes it.
    SpriteFontData data;
    std::string error;
    EXPECT_TRUE(ParseSpriteFont(ReadAll(path), data, error)) << error;
  }
}

TEST(ContentFonts, LargerKeysHaveTallerLines) {
  const auto spacing = [](const char* path) {
    SpriteFontHeader header;
    // The temporary vector lives until the end of this statement, long enough for the copy.
    std::memcpy(&header, ReadAll(path).data(), sizeof header);
    return header.lineSpacing;
  };
  EXPECT_LT(spacing("Assets/Fonts/Cyberdyne_14.spritefont"), spacing("Assets/Fonts/Cyberdyne_24.spritefont"));
  // The 72 file's ending has a capital F, which matters where file names are case sensitive.
  EXPECT_LT(spacing("Assets/Fonts/Cyberdyne_24.spritefont"), spacing("Assets/Fonts/Cyberdyne_72.spriteFont"));
  EXPECT_LT(spacing("Assets/Fonts/GameOver100.spritefont"), spacing("Assets/Fonts/GameOver150.spritefont"));
}

TEST(ContentText, CreditLinesEachHoldOneTab) {
  std::ifstream in("Credits.txt");
  ASSERT_TRUE(in);
  std::string line;
  int lines = 0;
  // A blank line holds no tab and so fails, but a newline ending the last line does not produce an
  // extra one.
  while (std::getline(in, line)) {
    ++lines;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 1) << line;
  }
  EXPECT_GT(lines, 10);
}

TEST(ContentText, FireBillboardReadsAsTheGameReadsIt) {
  std::ifstream in("Assets/square.txt");
  ASSERT_TRUE(in);
  // Skips the label up to and including its colon, which leaves the stream at the vertex count.
  in.ignore(1000, ':');
  int count = 0;
  in >> count;
  in.ignore(1000, ':');
  in.ignore(2);
  // Eight numbers per vertex, so 6 vertices need 48.
  std::vector<float> numbers(static_cast<std::size_t>(count) * 8);
  for (float& v : numbers) in >> v;
  // A stream that has failed once stays failed, so this one check covers every read above.
  ASSERT_TRUE(in) << "fewer numbers than " << count << " vertices need";
  EXPECT_EQ(count % 3, 0);
  EXPECT_EQ(count, 6);
  for (int v = 0; v < count; ++v) {  // texture coordinates inside 0..1
    EXPECT_GE(numbers[v * 8 + 3], 0.0f);
    EXPECT_LE(numbers[v * 8 + 4], 1.0f);
  }
}

TEST(ContentDeterminism, RegeneratingWritesTheSameBytes) {
  // The build directory: from the environment, else two levels above this test (build/tests/tests_ui).
  const char* build = std::getenv("GEARWRACK_BUILD_DIR");
  const std::filesystem::path buildDir =
      build ? std::filesystem::path(build) : std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  const std::string generator = (buildDir / "tools/gearwrack-content").string();
  if (!std::filesystem::exists(generator)) GTEST_SKIP() << "no generator at " << generator;
  // The process id keeps test runs going on at the same time out of each other's directories.
  const std::filesystem::path fresh = std::filesystem::temp_directory_path() / ("gearwrack-content-" + std::to_string(getpid()));
  const std::string out = fresh.string();
  // The array must end in a null pointer, and its entries point into generator and out, which
  // outlive the child.
  const char* argv[] = {generator.c_str(), out.c_str(), nullptr};
  pid_t child = 0;
  int status = -1;
  // posix_spawn returns an error number directly, and 0 means the child was started.
  ASSERT_EQ(posix_spawn(&child, generator.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit status means something only if the child ended normally, so that is tested first.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // EXPECT rather than ASSERT, so every differing file is reported and the clean-up below still
  // runs.
  for (const ContentItem& item : AssetInventory()) EXPECT_EQ(ReadAll(item.path), ReadAll(fresh / item.path)) << item.path;
  std::filesystem::remove_all(fresh);
}

}  // namespace
