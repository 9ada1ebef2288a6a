/*
 * Builds DDS files byte by byte, has ReadDdsFile read them from disk and checks the result. Header
 * lays out the legacy header, Dx10 puts the extension header behind it and WithData appends zeros
 * as image data, so a case is little more than a header and a byte count. Good files have their
 * fields compared and their level table walked to the end of the file; bad ones must give a
 * telling message and an empty image.
 */
#include "platform/image_dds.h"

#include <gtest/gtest.h>

#include "gfx/content_bytes.h"

namespace {

// Header writes these seven values in this order, right after the structure's own size of 32.
struct PixelFormat {
  std::uint32_t flags, fourCC, bits, r, g, b, a;
};
// Packs four letters with the first in the lowest byte, so a little-endian write puts them in
// reading order: "DXT1" becomes 0x31545844. The array has five characters because a literal brings
// its terminating zero, and the step through uint8_t keeps a negative char from spreading its sign
// upwards.
constexpr std::uint32_t Code(const char (&c)[5]) {
  return std::uint32_t(std::uint8_t(c[0])) | std::uint32_t(std::uint8_t(c[1])) << 8 |
         std::uint32_t(std::uint8_t(c[2])) << 16 | std::uint32_t(std::uint8_t(c[3])) << 24;
}
constexpr PixelFormat kRgba{0x41, 0, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000};
constexpr PixelFormat kBgra{0x41, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};
constexpr PixelFormat kRgb24{0x40, 0, 24, 0xFF0000, 0xFF00, 0xFF, 0};
constexpr PixelFormat FourCC(const char (&code)[5]) { return {0x4, Code(code), 0, 0, 0, 0, 0}; }

// The cube bit with the six face bits 0x400 to 0x8000, which add up to 0xFC00.
constexpr std::uint32_t kCube = 0x200 | 0xFC00;

// Magic and the 124-byte header, field by field; mips 0 leaves the mip-count
// flag off.
ContentBytes Header(std::uint32_t width, std::uint32_t height, std::uint32_t mips, const PixelFormat& pf,
                    std::uint32_t caps2 = 0) {
  ContentBytes file;
  file.PutText("DDS ", 4);
  // Height comes before width. The parts add up to 28 + 44 + 32 + 20 = 124 bytes, so with the
  // magic the image data starts at 128.
  file.PutAll<std::uint32_t>({124, 0x1007u | (mips ? 0x20000u : 0u), height, width, 0, 0, mips});
  file.PutZeros(11 * 4);
  file.PutAll<std::uint32_t>({32, pf.flags, pf.fourCC, pf.bits, pf.r, pf.g, pf.b, pf.a});
  file.PutAll<std::uint32_t>({0x1000, caps2, 0, 0, 0});
  return file;
}

ContentBytes Dx10(std::uint32_t width, std::uint32_t height, std::uint32_t mips, std::uint32_t dxgi,
                  std::uint32_t arraySize, bool cube, std::uint32_t dimension = 3) {
  ContentBytes file = Header(width, height, mips, FourCC("DX10"));
  // These 20 bytes move the image data from 128 to 148. For a cube, arraySize counts whole cubes:
  // 1 means six layers.
  file.PutAll<std::uint32_t>({dxgi, dimension, cube ? 0x4u : 0u, arraySize, 0});
  return file;
}

ContentBytes WithData(ContentBytes file, std::size_t size) {
  file.PutZeros(size);
  return file;
}

TEST(DdsImage, ParsesFormatsMipChainsArraysAndCubes) {
  // Data sizes are worked out by hand: BC1 at 8 x 8 takes four 8-byte blocks, and the mips of 4, 2
  // and 1 texels still take a block apiece, hence 32 + 8 + 8 + 8. A 5 x 3 BC2 picture rounds up to
  // 2 x 1 blocks of 16 bytes.
  const struct {
    const char* what;
    ContentBytes file;
    DdsFormat format;
    bool srgb, cube;
    std::uint32_t width, height, mips, layers;
  } cases[] = {
      {"RGBA8 with mips", WithData(Header(4, 4, 3, kRgba), 64 + 16 + 4), DdsFormat::RGBA8, false, false, 4, 4, 3, 1},
      {"BGRA8, no mip flag", WithData(Header(2, 1, 0, kBgra), 8), DdsFormat::BGRA8, false, false, 2, 1, 1, 1},
      {"BC1 full chain", WithData(Header(8, 8, 4, FourCC("DXT1")), 32 + 8 + 8 + 8), DdsFormat::BC1, false, false, 8, 8,
       4, 1},
      {"BC2 partial blocks", WithData(Header(5, 3, 1, FourCC("DXT3")), 2 * 16), DdsFormat::BC2, false, false, 5, 3, 1,
       1},
      {"BC3", WithData(Header(4, 4, 1, FourCC("DXT5")), 16), DdsFormat::BC3, false, false, 4, 4, 1, 1},
      {"legacy cube", WithData(Header(2, 2, 2, kBgra, kCube), 6 * (16 + 4)), DdsFormat::BGRA8, false, true, 2, 2, 2, 6},
      {"DX10 BC7 sRGB", WithData(Dx10(4, 4, 1, 99, 1, false), 16), DdsFormat::BC7, true, false, 4, 4, 1, 1},
      {"DX10 BC1 cube", WithData(Dx10(4, 4, 3, 71, 1, true), 6 * 24), DdsFormat::BC1, false, true, 4, 4, 3, 6},
      {"DX10 RGBA8 array", WithData(Dx10(1, 1, 1, 28, 3, false), 12), DdsFormat::RGBA8, false, false, 1, 1, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DdsImage image;
    std::string error;
    ASSERT_TRUE(ReadDdsFile(c.file.WriteFile("good.dds"), image, error)) << error;
    EXPECT_EQ(image.format, c.format);
    EXPECT_EQ(image.srgb, c.srgb);
    EXPECT_EQ(image.cube, c.cube);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.mipCount, c.mips);
    EXPECT_EQ(image.layerCount, c.layers);
    ASSERT_EQ(image.levels.size(), std::size_t{c.mips} * c.layers);
    // Levels follow each other without gaps and end exactly at the file's end.
    std::size_t offset = image.levels[0].offset;
    EXPECT_TRUE(offset == 128 || offset == 148);
    for (const DdsLevel& level : image.levels) {
      EXPECT_EQ(level.offset, offset);
      offset += level.size;
    }
    // Offsets count from the start of the file, so bytes has to include the header: 128 + 84 = 212
    // in the first case.
    EXPECT_EQ(offset, image.bytes.size());
    const DdsLevel& smallest = image.Level(c.layers - 1, c.mips - 1);
    EXPECT_EQ(smallest.width, std::max(1u, c.width >> (c.mips - 1)));
    EXPECT_EQ(smallest.height, std::max(1u, c.height >> (c.mips - 1)));
  }
}

TEST(DdsImage, HostileFilesFailWithAMessage) {
  ContentBytes notDds;
  // At 204 bytes this is longer than a header, so the wrong magic is what must be noticed.
  notDds.PutText("\x89PNG", 4).PutZeros(200);
  ContentBytes cutHeader = Header(4, 4, 1, kRgba);
  cutHeader.bytes.resize(100);
  // 65536 x 65536 x 4 is 2^34, which wraps to 0 in 32 bits, and 0x40000000 cubes of six faces wrap
  // to 0x80000000 layers. A 4 x 4 picture has three mips of 64 + 16 + 4 = 84 bytes, so 83 is the
  // nearest size that must fail.
  const struct {
    const char* what;
    ContentBytes file;
    const char* message;
  } cases[] = {
      {"not a DDS file", notDds, "not a DDS file"},
      {"empty file", ContentBytes{}, "not a DDS file"},
      {"truncated header", cutHeader, "header is truncated"},
      {"width x height x 4 past 32 bits", WithData(Header(65536, 65536, 1, kRgba), 64), "outside 1 to 16384"},
      {"zero width", WithData(Header(0, 4, 1, kRgba), 64), "outside 1 to 16384"},
      {"largest size, no data", Header(16384, 16384, 1, kRgba),
       "holds 0 bytes of image data, its header needs 1073741824"},
      {"more mips than the size allows", WithData(Header(4, 4, 20, kRgba), 84), "mip count 20 exceeds the 3"},
      {"data one byte short", WithData(Header(4, 4, 3, kRgba), 83), "holds 83 bytes of image data"},
      {"cube without all faces", WithData(Header(2, 2, 1, kBgra, 0x200 | 0x400), 16 * 6), "lacks some of its six"},
      {"cube with oblong faces", WithData(Header(4, 2, 1, kBgra, kCube), 32 * 6), "not square"},
      {"volume texture", WithData(Header(4, 4, 1, kRgba, 0x200000), 64), "volume"},
      {"unsupported legacy format", WithData(Header(4, 4, 1, kRgb24), 48), "pixel format is not supported"},
      {"extension header cut", Header(4, 4, 1, FourCC("DX10")), "extension header is truncated"},
      {"unsupported DX10 format", WithData(Dx10(4, 4, 1, 2, 1, false), 256), "format 2 is not supported"},
      {"3D resource", WithData(Dx10(4, 4, 1, 28, 1, false, 4), 64), "only 2D"},
      {"array size 0", WithData(Dx10(4, 4, 1, 28, 0, false), 64), "array size is 0"},
      {"huge array", WithData(Dx10(1, 1, 1, 28, 0xFFFFFFFF, false), 64), "layers, too many"},
      {"cube array overflowing 32 bits", WithData(Dx10(1, 1, 1, 28, 0x40000000, true), 64), "layers, too many"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DdsImage image;
    std::string error;
    EXPECT_FALSE(ReadDdsFile(c.file.WriteFile("hostile.dds"), image, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // A refused file must leave no half-filled image behind.
    EXPECT_TRUE(image.levels.empty());
    EXPECT_TRUE(image.bytes.empty());
  }
}

TEST(DdsImage, MissingFileFails) {
  DdsImage image;
  std::string error;
  EXPECT_FALSE(ReadDdsFile(::testing::TempDir() + "no-such.dds", image, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
