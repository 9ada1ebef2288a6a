/*
 * Turns canvases into DDS and PNG files held in memory. Both DDS entry points build a list of mip
 * levels per surface and pass the lists to one shared encoder, which writes the header and then
 * the pixels, surface by surface with the largest level first. Size and level count in the header
 * come from the first surface alone, so the faces of a cube must match it. PNG needs no header
 * work here and collects the stb writer's output through a callback.
 */
#include "asset_image_files.h"

#include <stb/stb_image_write.h>


namespace {

// DDS_HEADER with its DDS_PIXELFORMAT, as the format defines them.
struct DdsHeader {
  std::uint32_t size, flags, height, width, pitch, depth, mipCount, reserved[11];
  std::uint32_t formatSize, formatFlags, fourCC, bitCount, redMask, greenMask, blueMask, alphaMask;
  std::uint32_t caps, caps2, caps3, caps4, reserved2;
};
// The struct goes into the file byte for byte, so padding or a missing field would shift what
// follows: 31 fields of 4 bytes make 124.
static_assert(sizeof(DdsHeader) == 124);

constexpr std::uint32_t kCaps = 0x1, kHeight = 0x2, kWidth = 0x4, kPitch = 0x8, kPixelFormat = 0x1000,
                        kMipCount = 0x20000;
constexpr std::uint32_t kAlphaPixels = 0x1, kRgb = 0x40;
constexpr std::uint32_t kTexture = 0x1000, kComplex = 0x8, kMipmap = 0x400000;
constexpr std::uint32_t kCubeAllFaces = 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x8000;

std::vector<Canvas> MipChain(const Canvas& image, bool withMips) {
  // Halving runs until both sides are down to 1, so the longer side sets the count: 256 x 64 gives
  // nine levels, not seven.
  std::vector<Canvas> chain{image};
  while (withMips && (chain.back().Width() > 1 || chain.back().Height() > 1)) chain.push_back(chain.back().HalfSize());
  return chain;
}

std::vector<std::uint8_t> Encode(const std::vector<std::vector<Canvas>>& surfaces, bool cube) {
  // Read without a check, so callers must supply at least one surface.
  const Canvas& top = surfaces[0][0];
  const auto mips = static_cast<std::uint32_t>(surfaces[0].size());
  DdsHeader header{};
  header.size = sizeof(DdsHeader);
  header.flags = kCaps | kHeight | kWidth | kPitch | kPixelFormat | (mips > 1 ? kMipCount : 0);
  header.height = static_cast<std::uint32_t>(top.Height());
  header.width = static_cast<std::uint32_t>(top.Width());
  header.pitch = header.width * 4;
  header.mipCount = mips;
  header.formatSize = 32;
  header.formatFlags = kRgb | kAlphaPixels;
  header.bitCount = 32;
  // The masks apply to a little-endian 32-bit pixel: red in the low byte matches the R, G, B, A
  // byte order of the canvas bytes.
  header.redMask = 0x000000ff;
  header.greenMask = 0x0000ff00;
  header.blueMask = 0x00ff0000;
  header.alphaMask = 0xff000000;
  header.caps = kTexture | (mips > 1 || cube ? kComplex : 0) | (mips > 1 ? kMipmap : 0);
  header.caps2 = cube ? kCubeAllFaces : 0;

  std::vector<std::uint8_t> file{'D', 'D', 'S', ' '};
  const auto* headerBytes = reinterpret_cast<const std::uint8_t*>(&header);
  file.insert(file.end(), headerBytes, headerBytes + sizeof header);
  for (const std::vector<Canvas>& chain : surfaces)
    for (const Canvas& level : chain) {
      const std::vector<std::uint8_t> bytes = level.StraightBytes();
      file.insert(file.end(), bytes.begin(), bytes.end());
    }
  return file;
}

}  // namespace

std::vector<std::uint8_t> EncodeDds(const Canvas& image, bool withMips) {
  return Encode({MipChain(image, withMips)}, false);
}

std::vector<std::uint8_t> EncodeDdsCube(const std::vector<Canvas>& faces) {
  std::vector<std::vector<Canvas>> surfaces;
  for (const Canvas& face : faces) surfaces.push_back(MipChain(face, true));
  return Encode(surfaces, true);
}

std::vector<std::uint8_t> EncodePng(const Canvas& image) {
  const std::vector<std::uint8_t> pixels = image.StraightBytes();
  std::vector<std::uint8_t> file;
  const auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
  };
  stbi_write_png_to_func(append, &file, image.Width(), image.Height(), 4, pixels.data(), image.Width() * 4);
  return file;
}
