/*
 * Decodes an image file on the CPU, describes it as an immutable texture that shaders can read,
 * and passes both to CreateView, where the DDS and PNG paths meet. The SubresourceData entries
 * point into the decoded image, so that image has to stay alive until CreateView returns. DDS
 * loads ask the device's content cache first and store a view only once it exists; PNG loads
 * decode the file on every call.
 */
#include "platform/texture_loader.h"

#include "platform/image_dds.h"
#include "platform/image_png.h"
#include "platform/missing_files.h"

namespace gpu {
namespace {

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// BGRX8 shares BGRA8's format, so its padding byte will be read as alpha and has to be filled
// before upload.
bool ToTextureFormat(DdsFormat format, Format& out) {
  switch (format) {
    case DdsFormat::RGBA8: out = Format::R8G8B8A8_UNORM; return true;
    case DdsFormat::BGRA8:
    case DdsFormat::BGRX8: out = Format::B8G8R8A8_UNORM; return true;
    case DdsFormat::BC1: out = Format::BC1_UNORM; return true;
    case DdsFormat::BC2: out = Format::BC2_UNORM; return true;
    case DdsFormat::BC3: out = Format::BC3_UNORM; return true;
    default: return false;
  }
}

// The fourth byte of a BGRX texel is padding: make it opaque.
void FillPaddingAlpha(DdsImage& image) {
  // Assumes 4-byte texels: an 8-byte level has its bytes 3 and 7 set.
  for (const DdsLevel& level : image.levels)
    for (size_t i = level.offset + 3; i < level.offset + level.size; i += 4) image.bytes[i] = 0xFF;
}

// Success is judged by view alone, so view must be null on entry: when the texture is refused
// nothing assigns it, and an old view would pass for a new one.
bool CreateView(Device& device, const Texture2DDesc& desc, const std::vector<SubresourceData>& data,
                std::shared_ptr<ShaderResourceView>& view, const std::string& path, std::string* error) {
  const std::shared_ptr<Texture2D> texture = device.CreateTexture2D(desc, data);
  if (texture) view = device.CreateShaderResourceView(texture, {desc.format, desc.textureCube, 0, desc.mipLevels});
  return view ? true : Fail(error, path + ": the device refused the texture");
}

bool ReadDdsTexture(Device& device, const std::string& path, std::shared_ptr<ShaderResourceView>& view,
                    std::string* error) {
  DdsImage image;
  std::string reason;
  if (!ReadDdsFile(path, image, reason)) return Fail(error, reason);
  Format format = Format::Unknown;
  // The format test runs first because it also fills in format. One cube has 6 layers; a file with
  // 12 is refused here.
  const char* unsupported = !ToTextureFormat(image.format, format) || image.srgb ? "this DDS pixel format is not supported"
                            : image.cube && image.layerCount != 6                ? "cube map arrays are not supported"
                                                                                 : nullptr;
  if (unsupported) {
    platform::ReportUnreadableFile(path, unsupported);
    return Fail(error, path + ": " + unsupported);
  }
  if (image.format == DdsFormat::BGRX8) FillPaddingAlpha(image);

  Texture2DDesc desc;
  desc.width = image.width;
  desc.height = image.height;
  desc.mipLevels = image.mipCount;
  desc.arraySize = image.layerCount;
  desc.format = format;
  desc.usage = Usage::Immutable;
  desc.bindFlags = BindShaderResource;
  desc.textureCube = image.cube;
  std::vector<SubresourceData> data;
  const bool compressed = IsBlockCompressed(image.format);
  const uint32_t blockBytes = image.format == DdsFormat::BC1 ? 8 : 16;
  for (const DdsLevel& level : image.levels) {
    // Compressed rows are counted in blocks 4 texels wide, rounded up: a BC1 level 10 wide has (10
    // + 3) / 4 = 3 blocks, 24 bytes, and one 1 wide still takes 8.
    const uint32_t rowPitch = compressed ? (level.width + 3) / 4 * blockBytes : level.width * 4;
    data.push_back({image.bytes.data() + level.offset, rowPitch, static_cast<uint32_t>(level.size)});
  }
  return CreateView(device, desc, data, view, path, error);
}

}  // namespace

bool CreateDDSTextureFromFile(Device& device, const std::string& path, std::shared_ptr<ShaderResourceView>& view,
                              std::string* error) {
  const std::string key = "dds:" + path;
  // A miss leaves view null, which CreateView relies on.
  view = device.Content().Find<ShaderResourceView>(key, path);
  if (view) return true;
  if (!ReadDdsTexture(device, path, view, error)) return false;
  device.Content().Store(key, path, view);
  return true;
}

bool CreatePNGTextureFromFile(Device& device, const std::string& path, std::shared_ptr<ShaderResourceView>& view,
                              std::string* error) {
  // Drops the caller's old view, so a failed load cannot leave it in place.
  view.reset();
  PngImage image;
  std::string reason;
  if (!ReadPngFile(path, image, reason)) return Fail(error, reason);
  Texture2DDesc desc;
  desc.width = image.width;
  desc.height = image.height;
  desc.format = Format::R8G8B8A8_UNORM;
  desc.usage = Usage::Immutable;
  desc.bindFlags = BindShaderResource;
  return CreateView(device, desc, {{image.pixels.data(), image.width * 4, image.width * image.height * 4}}, view,
                    path, error);
}

}  // namespace gpu
