/*
 * Decodes PNG files to RGBA pixels and encodes them back, with stb doing the compression work. On
 * the way in, CheckChunks walks the file's structure and returns the header's size, DecodePng
 * tests that size against the limit, and only then does the decoder see the bytes. On the way out,
 * the PNG is built whole in memory before the file is written.
 */
#include "platform/image_png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

#include "platform/file_bytes.h"
#include "platform/missing_files.h"

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkOverhead = 12;  // length, type, CRC
constexpr std::size_t kHeaderLength = 13;

// PNG stores numbers with the highest byte first: 00 00 01 00 is 256. The caller must have four
// readable bytes at p.
std::uint32_t BigEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Walks the chunks up to IEND: every type is four letters (the decoder puts
// an unknown one into its message), the header comes first and has its size,
// every length ends inside the file. Gives the header's width and height.
bool CheckChunks(std::span<const std::uint8_t> bytes, std::uint32_t& width, std::uint32_t& height,
                 std::string& error) {
  if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
    return Fail(error, "not a PNG file");
  std::size_t offset = sizeof kSignature;
  for (bool first = true;; first = false) {
    // The offset never passes the end of the file, so this subtraction cannot wrap.
    if (bytes.size() - offset < kChunkOverhead) return Fail(error, "file ends inside a chunk header");
    const std::uint32_t length = BigEndian32(&bytes[offset]);
    const std::uint8_t* type = &bytes[offset + 4];
    // Compares with the bytes left instead of adding length to the offset, since that sum could
    // wrap where size_t is 32 bits.
    if (length > bytes.size() - offset - kChunkOverhead)
      return Fail(error, "chunk claims " + std::to_string(length) + " bytes, more than the file holds");
    if (!std::all_of(type, type + 4, [](std::uint8_t c) { return std::isalpha(c) && c < 0x80; }))
      return Fail(error, "a chunk type is not four letters");
    const bool header = std::memcmp(type, "IHDR", 4) == 0;
    // Catches both a first chunk other than IHDR and a second IHDR later on, which could replace
    // the size already read.
    if (first != header) return Fail(error, "the header chunk is not the first");
    if (header) {
      if (length != kHeaderLength) return Fail(error, "header chunk of " + std::to_string(length) + " bytes");
      width = BigEndian32(type + 4);
      height = BigEndian32(type + 8);
    }
    if (std::memcmp(type, "IEND", 4) == 0) return true;
    // Moves at least 12 bytes each time, so the walk ends. The chunk after the header starts at 8
    // + 12 + 13 = 33.
    offset += kChunkOverhead + length;
  }
}

}  // namespace

bool DecodePng(std::span<const std::uint8_t> bytes, PngImage& image, std::string& error) {
  image = PngImage{};
  // The decoder takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > INT_MAX) return Fail(error, "file is too large");
  std::uint32_t width = 0, height = 0;
  if (!CheckChunks(bytes, width, height, error)) return false;
  // Caps the decoded picture at 4096 x 4096 x 4 bytes, 64 MiB, before the decoder allocates it.
  if (width == 0 || height == 0 || width > kPngMaxDimension || height > kPngMaxDimension)
    return Fail(error, "image size " + std::to_string(width) + " x " + std::to_string(height) +
                           " is not supported (at most " + std::to_string(kPngMaxDimension) + " a side)");
  int decodedWidth = 0, decodedHeight = 0, channels = 0;
  // The final 4 asks for RGBA whatever channels the file has, which the copy below counts on.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &decodedWidth,
                                          &decodedHeight, &channels, 4);
  if (!pixels) return Fail(error, stbi_failure_reason());
  image.width = static_cast<std::uint32_t>(decodedWidth);
  image.height = static_cast<std::uint32_t>(decodedHeight);
  image.pixels.assign(pixels, pixels + std::size_t{image.width} * image.height * 4);
  // The buffer belongs to stb and goes back through its own call, once the pixels are copied.
  stbi_image_free(pixels);
  return true;
}

bool ReadPngFile(const std::string& path, PngImage& image, std::string& error) {
  image = PngImage{};
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  if (DecodePng(bytes, image, error)) return true;
  // The report adds the path itself, so it needs error before the path is prefixed.
  platform::ReportUnreadableFile(path, error);
  error = path + ": " + error;
  return false;
}

bool WritePngFile(const std::string& path, std::uint32_t width, std::uint32_t height,
                  const std::vector<std::uint8_t>& rgba, std::string* error) {
  // Widened to size_t before multiplying, so the product is not cut to 32 bits. An empty picture
  // is refused as well.
  if (width == 0 || height == 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
    if (error) *error = "cannot write " + path + ": the pixels do not match the picture's size";
    return false;
  }
  std::vector<std::uint8_t> encoded;
  // Captures nothing, so it converts to the plain function pointer stb expects; the vector travels
  // through context.
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
  };
  if (!stbi_write_png_to_func(append, &encoded, static_cast<int>(width), static_cast<int>(height), 4, rgba.data(),
                              static_cast<int>(width * 4))) {
    if (error) *error = "cannot write " + path + ": the picture cannot be encoded";
    return false;
  }
  std::string reason;
  // Reached only with a complete encoding, so a failed one leaves an existing file untouched. The
  // local reason is needed because error may be null.
  if (WriteFileBytes(path, {reinterpret_cast<const char*>(encoded.data()), encoded.size()}, reason)) return true;
  if (error) *error = reason;
  return false;
}
