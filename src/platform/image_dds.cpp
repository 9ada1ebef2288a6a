/*
 * Turns the bytes of a DDS file into a DdsImage: a format, a size and a table of byte ranges, with
 * the pixel data left where it is and not decoded. ParseDds moves the bytes into the image,
 * ReadHeaders runs a cursor over them to fill the description, and LayOutLevels starts where the
 * cursor stopped and fills the level table. The second step relies on limits the first has
 * enforced, so their order matters. ReadDdsFile adds the loading and records a file that fails to
 * parse.
 */
#include "platform/image_dds.h"

#include <algorithm>
#include <optional>

#include "platform/file_bytes.h"
#include "platform/missing_files.h"

namespace {

// On-disk layout of the DDS headers.
struct DdsPixelFormat {
  std::uint32_t size, flags, fourCC, rgbBitCount, rMask, gMask, bMask, aMask;
};
struct DdsHeader {
  std::uint32_t size, flags, height, width, pitchOrLinearSize, depth, mipMapCount, reserved1[11];
  DdsPixelFormat pixelFormat;
  std::uint32_t caps, caps2, caps3, caps4, reserved2;
};
struct DdsHeaderDx10 {
  std::uint32_t dxgiFormat, resourceDimension, miscFlag, arraySize, miscFlags2;
};
// ReadHeaders reads whole structs and compares the sizes stored in the file with these sizeof
// values, so padding or an extra field has to stop the build.
static_assert(sizeof(DdsPixelFormat) == 32 && sizeof(DdsHeader) == 124 && sizeof(DdsHeaderDx10) == 20);

// Puts the first character in the lowest byte, as a little-endian read of the file does: 'D', 'D',
// 'S', ' ' gives 0x20534444. The uint8_t casts keep a negative char from spreading its sign over
// the other characters.
constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
  return std::uint32_t(std::uint8_t(a)) | std::uint32_t(std::uint8_t(b)) << 8 | std::uint32_t(std::uint8_t(c)) << 16 |
         std::uint32_t(std::uint8_t(d)) << 24;
}
constexpr std::uint32_t kMagic = FourCC('D', 'D', 'S', ' ');
constexpr std::uint32_t kPixelFourCC = 0x4;
constexpr std::uint32_t kPixelRgb = 0x40;
constexpr std::uint32_t kHeaderMipCount = 0x20000;
constexpr std::uint32_t kCaps2Cube = 0x200;
constexpr std::uint32_t kCaps2AllFaces = 0xFC00;
constexpr std::uint32_t kCaps2Volume = 0x200000;
constexpr std::uint32_t kDimensionTexture2D = 3;
constexpr std::uint32_t kMiscTextureCube = 0x4;

struct FormatChoice {
  DdsFormat format;
  bool srgb;
};

// The four-character code wins over the masks when its flag is set. The result is linear in each
// case, as this header has no field for sRGB.
std::optional<FormatChoice> LegacyFormat(const DdsPixelFormat& pf) {
  if (pf.flags & kPixelFourCC) {
    switch (pf.fourCC) {
      case FourCC('D', 'X', 'T', '1'):
        return FormatChoice{DdsFormat::BC1, false};
      case FourCC('D', 'X', 'T', '2'):
      case FourCC('D', 'X', 'T', '3'):
        return FormatChoice{DdsFormat::BC2, false};
      case FourCC('D', 'X', 'T', '4'):
      case FourCC('D', 'X', 'T', '5'):
        return FormatChoice{DdsFormat::BC3, false};
      case FourCC('A', 'T', 'I', '1'):
      case FourCC('B', 'C', '4', 'U'):
        return FormatChoice{DdsFormat::BC4, false};
      case FourCC('A', 'T', 'I', '2'):
      case FourCC('B', 'C', '5', 'U'):
        return FormatChoice{DdsFormat::BC5, false};
      default:
        return std::nullopt;
    }
  }
  if (!(pf.flags & kPixelRgb) || pf.rgbBitCount != 32) return std::nullopt;
  // The masks apply to a little-endian 32-bit pixel: red at 0xFF is the first byte in memory,
  // hence RGBA8, while red at 0xFF0000 is the third, hence BGRA8, or BGRX8 when the alpha mask is
  // 0.
  if (pf.rMask == 0xFF && pf.gMask == 0xFF00 && pf.bMask == 0xFF0000 && pf.aMask == 0xFF000000)
    return FormatChoice{DdsFormat::RGBA8, false};
  if (pf.rMask == 0xFF0000 && pf.gMask == 0xFF00 && pf.bMask == 0xFF && pf.aMask == 0xFF000000)
    return FormatChoice{DdsFormat::BGRA8, false};
  if (pf.rMask == 0xFF0000 && pf.gMask == 0xFF00 && pf.bMask == 0xFF && pf.aMask == 0)
    return FormatChoice{DdsFormat::BGRX8, false};
  return std::nullopt;
}

// The table settles both the layout and the linear or sRGB choice; an unlisted number gives
// nullopt, which ReadHeaders turns into an error.
std::optional<FormatChoice> Dx10Format(std::uint32_t dxgiFormat) {
  struct Entry {
    std::uint32_t dxgi;
    FormatChoice choice;
  };
  static constexpr Entry kTable[] = {
      {28, {DdsFormat::RGBA8, false}}, {29, {DdsFormat::RGBA8, true}},  {87, {DdsFormat::BGRA8, false}},
      {91, {DdsFormat::BGRA8, true}},  {88, {DdsFormat::BGRX8, false}}, {93, {DdsFormat::BGRX8, true}},
      {71, {DdsFormat::BC1, false}},   {72, {DdsFormat::BC1, true}},    {74, {DdsFormat::BC2, false}},
      {75, {DdsFormat::BC2, true}},    {77, {DdsFormat::BC3, false}},   {78, {DdsFormat::BC3, true}},
      {80, {DdsFormat::BC4, false}},   {83, {DdsFormat::BC5, false}},   {98, {DdsFormat::BC7, false}},
      {99, {DdsFormat::BC7, true}},
  };
  for (const Entry& entry : kTable)
    if (entry.dxgi == dxgiFormat) return entry.choice;
  return std::nullopt;
}

std::uint64_t LevelSize(DdsFormat format, std::uint64_t width, std::uint64_t height) {
  if (!IsBlockCompressed(format)) return width * height * 4;
  const std::uint64_t blockBytes = (format == DdsFormat::BC1 || format == DdsFormat::BC4) ? 8 : 16;
  // Rounds each side up to whole 4 x 4 blocks, since a partial block is stored in full: a 10 x 6
  // BC1 level is 3 x 2 blocks of 8 bytes, 48 in all, and a 1 x 1 level still takes 8.
  return ((width + 3) / 4) * ((height + 3) / 4) * blockBytes;
}

// Counts the halvings of the longer side down to 1, plus the base level: 256 x 64 gives 9.
std::uint32_t MaxMipCount(std::uint32_t width, std::uint32_t height) {
  std::uint32_t count = 1;
  for (std::uint32_t size = std::max(width, height); size > 1; size /= 2) ++count;
  return count;
}

bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Reads the headers: format, size, mip and layer counts, and where the
// image data starts.
bool ReadHeaders(ByteCursor& cursor, DdsImage& image, std::string& error) {
  std::uint32_t magic = 0;
  DdsHeader header;
  if (!cursor.Read(magic) || magic != kMagic) return Fail(error, "not a DDS file");
  if (!cursor.Read(header) || header.size != sizeof(DdsHeader) || header.pixelFormat.size != sizeof(DdsPixelFormat))
    return Fail(error, "DDS header is truncated or malformed");
  std::optional<FormatChoice> choice;
  std::uint64_t arraySize = 1;
  const bool dx10 =
      (header.pixelFormat.flags & kPixelFourCC) && header.pixelFormat.fourCC == FourCC('D', 'X', '1', '0');
  if (dx10) {
    DdsHeaderDx10 extension;
    if (!cursor.Read(extension)) return Fail(error, "DDS extension header is truncated");
    if (extension.resourceDimension != kDimensionTexture2D) return Fail(error, "only 2D DDS textures are supported");
    choice = Dx10Format(extension.dxgiFormat);
    if (!choice) return Fail(error, "DDS format " + std::to_string(extension.dxgiFormat) + " is not supported");
    if (extension.arraySize == 0) return Fail(error, "DDS array size is 0");
    image.cube = (extension.miscFlag & kMiscTextureCube) != 0;
    arraySize = extension.arraySize;
  } else {
    choice = LegacyFormat(header.pixelFormat);
    if (!choice) return Fail(error, "DDS pixel format is not supported");
    if (header.caps2 & kCaps2Volume) return Fail(error, "volume DDS textures are not supported");
    image.cube = (header.caps2 & kCaps2Cube) != 0;
    if (image.cube && (header.caps2 & kCaps2AllFaces) != kCaps2AllFaces)
      return Fail(error, "DDS cube map lacks some of its six faces");
  }
  image.format = choice->format;
  image.srgb = choice->srgb;
  image.width = header.width;
  image.height = header.height;
  if (image.width == 0 || image.height == 0 || image.width > kDdsMaxDimension || image.height > kDdsMaxDimension)
    return Fail(error, "DDS size " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                           " is outside 1 to " + std::to_string(kDdsMaxDimension));
  if (image.cube && image.width != image.height) return Fail(error, "DDS cube map faces are not square");
  // Without the flag, or with a count of 0, the file is taken to hold the base level alone.
  image.mipCount = (header.flags & kHeaderMipCount) && header.mipMapCount > 0 ? header.mipMapCount : 1;
  const std::uint32_t maxMips = MaxMipCount(image.width, image.height);
  // This bound also keeps the shifts by mip in LayOutLevels defined: at most 14 for a side of
  // 16384, where 32 or more would be undefined.
  if (image.mipCount > maxMips)
    return Fail(error, "DDS mip count " + std::to_string(image.mipCount) + " exceeds the " + std::to_string(maxMips) +
                           " a " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                           " image allows");
  // A DX10 array size counts whole cubes, so 341 cubes give 2046 layers and pass, while 342 give
  // 2052 and fail. The product is 64-bit and cannot wrap, so a huge array size is caught before
  // the cast below.
  const std::uint64_t layers = arraySize * (image.cube ? 6 : 1);
  if (layers > kDdsMaxLayers) return Fail(error, "DDS holds " + std::to_string(layers) + " layers, too many");
  image.layerCount = static_cast<std::uint32_t>(layers);
  return true;
}

// Lays out every level after the headers once the file is known to hold them.
bool LayOutLevels(std::size_t dataOffset, DdsImage& image, std::string& error) {
  std::uint64_t chainSize = 0;
  // One layer's chain: the shorter side stays at 1 while the longer keeps halving, so 8 x 2 goes
  // on to 4 x 1, 2 x 1 and 1 x 1.
  for (std::uint32_t mip = 0; mip < image.mipCount; ++mip)
    chainSize += LevelSize(image.format, std::max(1u, image.width >> mip), std::max(1u, image.height >> mip));
  const std::uint64_t needed = chainSize * image.layerCount;
  const std::uint64_t available = image.bytes.size() - dataOffset;
  if (needed > available)
    return Fail(error, "DDS file holds " + std::to_string(available) + " bytes of image data, its header needs " +
                           std::to_string(needed));
  // Reserved only after the size check: a level takes at least 4 bytes, so the file's own size
  // limits the table.
  image.levels.reserve(std::size_t{image.layerCount} * image.mipCount);
  std::size_t offset = dataOffset;
  // Each layer stores its whole chain before the next begins. A legacy 4 x 4 RGBA8 cube map with 3
  // mips has 64 + 16 + 4 = 84 bytes a face; the data starts at 128, so face 1 starts at 212 and
  // its first level is levels[3].
  for (std::uint32_t layer = 0; layer < image.layerCount; ++layer) {
    for (std::uint32_t mip = 0; mip < image.mipCount; ++mip) {
      DdsLevel level;
      level.width = std::max(1u, image.width >> mip);
      level.height = std::max(1u, image.height >> mip);
      level.offset = offset;
      level.size = static_cast<std::size_t>(LevelSize(image.format, level.width, level.height));
      offset += level.size;
      image.levels.push_back(level);
    }
  }
  return true;
}

}  // namespace

bool IsBlockCompressed(DdsFormat format) {
  return format != DdsFormat::RGBA8 && format != DdsFormat::BGRA8 && format != DdsFormat::BGRX8;
}

bool ParseDds(std::vector<std::uint8_t> bytes, DdsImage& image, std::string& error) {
  image = DdsImage{};
  image.bytes = std::move(bytes);
  ByteCursor cursor(image.bytes);
  if (ReadHeaders(cursor, image, error) && LayOutLevels(cursor.Position(), image, error)) return true;
  // Drops the bytes and the half-filled fields, so a failed parse leaves an empty image.
  image = DdsImage{};
  return false;
}

bool ReadDdsFile(const std::string& path, DdsImage& image, std::string& error) {
  image = DdsImage{};
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  if (ParseDds(std::move(bytes), image, error)) return true;
  // Comes before the path is put into error: the report adds the path itself and would otherwise
  // show it twice.
  platform::ReportUnreadableFile(path, error);
  error = path + ": " + error;
  return false;
}
