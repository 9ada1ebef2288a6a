/*
 * Checks PNG reading and writing against real files in the test folder. Good pictures are written
 * with stb and must come back as RGBA bytes; bad ones are made by patching the bytes of a good
 * file or taken from the stored regression files, and must fail with a message and no pixels. The
 * last test turns to WritePngFile and the errors it reports.
 */
#include "platform/image_png.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <stb/stb_image_write.h>

#include <fstream>
#include <iterator>

#include "common/regression_files.h"

namespace {

// Tests run in parallel processes: each writes its own copy.
std::string TempPath(const char* name) { return ::testing::TempDir() + std::to_string(getpid()) + "-" + name; }

// A file that cannot be opened yields an empty vector rather than an error.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // The unnamed stream closes at the end of this statement, so the bytes are on their way to the
  // file before the reader opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(PngImage, RoundTripsRgbaAndExpandsRgb) {
  // The alpha values differ, and the third pixel keeps its blue of 255 under an alpha of 0, so a
  // reader that premultiplied or dropped alpha would be caught.
  const std::vector<std::uint8_t> rgba = {255, 0,  0,  255, 0,  255, 0,  128, 0,  0,   255, 0,
                                          10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 120};
  const std::string rgbaPath = TempPath("rgba.png");
  ASSERT_TRUE(stbi_write_png(rgbaPath.c_str(), 3, 2, 4, rgba.data(), 3 * 4));
  PngImage image;
  std::string error;
  ASSERT_TRUE(ReadPngFile(rgbaPath, image, error)) << error;
  EXPECT_EQ(image.width, 3u);
  EXPECT_EQ(image.height, 2u);
  EXPECT_EQ(image.pixels, rgba);

  const std::vector<std::uint8_t> rgb = {1, 2, 3, 4, 5, 6};
  const std::string rgbPath = TempPath("rgb.png");
  ASSERT_TRUE(stbi_write_png(rgbPath.c_str(), 1, 2, 3, rgb.data(), 3));
  // Reads into the image that still holds the first picture: its 24 bytes must be replaced by 8,
  // not added to.
  ASSERT_TRUE(ReadPngFile(rgbPath, image, error)) << error;
  EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
}

TEST(PngImage, BadFilesFailWithAMessage) {
  const std::vector<std::uint8_t> pixels(16 * 16 * 4, 77);
  const std::string goodPath = TempPath("good.png");
  ASSERT_TRUE(stbi_write_png(goodPath.c_str(), 16, 16, 4, pixels.data(), 16 * 4));
  const std::vector<std::uint8_t> good = FileBytes(goodPath);

  std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<std::uint8_t> huge = good;  // IHDR width, big-endian at byte 16: 100000
  // The width follows 8 bytes of signature, 4 of chunk length and 4 of chunk type; 0x000186A0 is
  // 100000. The chunk's checksum is left as it was, yet the message must be about the size.
  huge[16] = 0, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xA0;
  std::vector<std::uint8_t> wide = good;  // 4097, one past the largest picture
  wide[16] = 0, wide[17] = 0, wide[18] = 0x10, wide[19] = 0x01;
  std::vector<std::uint8_t> noHeader = good;  // the IHDR chunk's type renamed
  // JHDR is still four letters, so the complaint has to be about the chunk's place and not its
  // spelling.
  noHeader[12] = 'J';
  const struct {
    // Also names the file on disk, which is why some messages below can begin with it, as in
    // "truncated.png: chunk claims".
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
  } cases[] = {
      {"truncated", truncated, "truncated.png: chunk claims"},
      {"not-an-image", std::vector<std::uint8_t>(64, 'x'), "not-an-image.png: not a PNG file"},
      {"forged-size", huge, "image size 100000 x 16 is not supported"},
      {"wider-than-any-picture", wide, "image size 4097 x 16 is not supported (at most 4096 a side)"},
      {"no-header", noHeader, "the header chunk is not the first"},
      {"tga", RegressionBytes("png/tga-named-png.png"), "tga.png: not a PNG file"},
      {"idat-1gib", RegressionBytes("png/idat-claims-1gib.png"), "chunk claims 1073741824 bytes, more than the file"},
      {"16384-square", RegressionBytes("png/header-16384-square.png"), "image size 16384 x 16384 is not supported"},
      {"nul-chunk-type", RegressionBytes("png/chunk-type-not-letters.png"), "a chunk type is not four letters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = TempPath((std::string(c.what) + ".png").c_str());
    WriteBytes(path, c.bytes);
    PngImage image;
    std::string error;
    EXPECT_FALSE(ReadPngFile(path, image, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(image.pixels.empty());
  }
  PngImage image;
  std::string error;
  EXPECT_FALSE(ReadPngFile(TempPath("no-such.png"), image, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(PngImage, WriteFailuresNameThePathAndTheSystemError) {
  const std::vector<std::uint8_t> pixel = {1, 2, 3, 4};
  std::string error;
  EXPECT_FALSE(WritePngFile("/dev/full", 1, 1, pixel, &error));  // a full disk shows at the close
  EXPECT_EQ(error, "cannot write /dev/full: No space left on device");
  // TempPath puts the process id before the folder name, so the full message varies from run to
  // run and a part of it is compared.
  EXPECT_FALSE(WritePngFile(TempPath("no-such-folder/x.png"), 1, 1, pixel, &error));
  EXPECT_NE(error.find("no-such-folder/x.png: No such file or directory"), std::string::npos) << error;
  // A 2 x 1 picture needs 8 bytes and gets 4.
  EXPECT_FALSE(WritePngFile(TempPath("short.png"), 2, 1, pixel, &error));
  EXPECT_NE(error.find("the pixels do not match"), std::string::npos) << error;
}

}  // namespace
