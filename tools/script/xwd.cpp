/*
 * Turns an X window dump into a PNG. ConvertXwdToPng reads the whole file, DecodeXwd checks the
 * header against the data size and unpacks the pixels into RGBA, and the result goes to the PNG
 * writer.
 */
#include "xwd.h"

#include <bit>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/image_png.h"

namespace {

// The caller must make sure that offset + 3 lies inside bytes. Widening before the shift keeps a
// top byte of 128 or more out of an int's sign bit.
uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t offset) {
  return uint32_t{bytes[offset]} << 24 | uint32_t{bytes[offset + 1]} << 16 | uint32_t{bytes[offset + 2]} << 8 |
         bytes[offset + 3];
}

// Mask 0x00ff0000 has 16 trailing zeros, so pixel 0x00123456 gives 0x12. A zero mask is caught
// first, since it would mean a shift by 32, which is undefined.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
  return mask ? static_cast<uint8_t>((pixel & mask) >> std::countr_zero(mask)) : 0;
}

}  // namespace

bool DecodeXwd(std::span<const uint8_t> bytes, XwdPicture& picture, std::string& error) {
  picture = XwdPicture{};
  // The highest header field read below is number 19, which ends at byte 80.
  if (bytes.size() < 100) {
    error = "not a window dump";
    return false;
  }
  auto field = [&](int index) { return BigEndian32(bytes, static_cast<size_t>(index) * 4); };
  const uint32_t headerSize = field(0), width = field(4), height = field(5), lsbFirst = field(7) == 0;
  const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colors = field(19);
  const uint32_t redMask = field(14), greenMask = field(15), blueMask = field(16);
  const uint64_t pixelStart = uint64_t{headerSize} + uint64_t{colors} * 12;
  // The size limits come before width * 4, so that product cannot wrap. The last test, done in 64
  // bits, keeps every pixel read below inside bytes.
  if (field(1) != 7 || bitsPerPixel != 32 || width == 0 || height == 0 || width > 16384 || height > 16384 ||
      bytesPerLine < width * 4 || pixelStart + uint64_t{bytesPerLine} * height > bytes.size()) {
    error = "not a 32-bit window dump";
    return false;
  }
  picture.width = width;
  picture.height = height;
  picture.rgba.resize(static_cast<size_t>(width) * height * 4);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      // Rows in the dump may be padded, so they step by bytesPerLine, while the output is packed.
      // With pixelStart 100, width 2 and 12 bytes a line, pixel (1, 1) is read at 116 and written
      // at 12.
      const size_t at = pixelStart + static_cast<size_t>(y) * bytesPerLine + x * 4;
      const uint32_t pixel = lsbFirst ? uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 |
                                            uint32_t{bytes[at + 2]} << 16 | uint32_t{bytes[at + 3]} << 24
                                      : BigEndian32(bytes, at);
      uint8_t* out = &picture.rgba[(static_cast<size_t>(y) * width + x) * 4];
      out[0] = Channel(pixel, redMask);
      out[1] = Channel(pixel, greenMask);
      out[2] = Channel(pixel, blueMask);
      out[3] = 255;
    }
  }
  return true;
}

bool ConvertXwdToPng(const std::string& xwdPath, const std::string& pngPath) {
  std::ifstream file(xwdPath, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  XwdPicture picture;
  std::string error;
  // A file that cannot be opened yields no bytes and is reported as not a window dump.
  if (!DecodeXwd(bytes, picture, error)) {
    std::fprintf(stderr, "script: %s is %s\n", xwdPath.c_str(), error.c_str());
    return false;
  }
  if (WritePngFile(pngPath, picture.width, picture.height, picture.rgba, &error)) return true;
  std::fprintf(stderr, "script: %s\n", error.c_str());
  return false;
}
