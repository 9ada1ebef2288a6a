// Textures and views on GL 4.5: immutable storage, uploads top row first.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>

#include "platform/gpu_internal.h"

namespace gpu {
namespace {

// Starts at 1 because FramebufferCache uses 0 for "no view". A counter, unlike an address, does
// not repeat when a new view takes a destroyed one's memory, so a stale cache key cannot match.
std::atomic<uint64_t> nextViewSerial{1};

uint32_t FullMipCount(uint32_t width, uint32_t height) {
  // The bit width of the larger side counts the halvings down to 1: 256x64 gives 9 levels, 5x3
  // gives 3 (5, 2, 1) and 1x1 gives 1.
  return static_cast<uint32_t>(std::bit_width(std::max(width, height)));
}

GLenum TextureTarget(const Texture2DDesc& desc) {
  // Must come before the array test, since a cube has arraySize 6 and would otherwise become a
  // plain array.
  if (desc.textureCube) return GL_TEXTURE_CUBE_MAP;
  return desc.arraySize > 1 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
}

// Fills a texture's storage from initialData; an empty list is fine and leaves the contents
// undefined. desc must already hold the real mip count, not 0, because the size check and the
// indexing both use it.
bool Upload(GLuint name, const Texture2DDesc& desc, const FormatInfo& info,
            const std::vector<SubresourceData>& initialData) {
  if (initialData.empty()) return true;
  if (initialData.size() != static_cast<size_t>(desc.arraySize) * desc.mipLevels) {
    Unsupported("initial data that does not cover every subresource");
    return false;
  }
  const bool layered = desc.textureCube || desc.arraySize > 1;
  for (uint32_t slice = 0; slice < desc.arraySize; ++slice) {
    for (uint32_t mip = 0; mip < desc.mipLevels; ++mip) {
      // All levels of one slice come before the next slice: with 4 mips, slice 2 mip 1 is entry 2
      // * 4 + 1 = 9.
      const SubresourceData& level = initialData[slice * desc.mipLevels + mip];
      // A narrow side reaches zero before the wide one does, so it is held at 1: 8x2 at mip 2 is
      // 2x1.
      const GLsizei width = static_cast<GLsizei>(std::max(1u, desc.width >> mip));
      const GLsizei height = static_cast<GLsizei>(std::max(1u, desc.height >> mip));
      if (info.compressed) {
        // Compressed levels go by slicePitch alone as the byte count; rowPitch is not consulted.
        // For cubes and arrays the slice is passed as the z offset, which for a cube selects the
        // face.
        if (layered)
          glCompressedTextureSubImage3D(name, mip, 0, 0, slice, width, height, 1, info.internalFormat,
                                        level.slicePitch, level.data);
        else
          glCompressedTextureSubImage2D(name, mip, 0, 0, width, height, info.internalFormat, level.slicePitch,
                                        level.data);
        continue;
      }
      // GL measures row length in pixels, not bytes, so a pitch that leaves a remainder cannot be
      // expressed. A padded pitch is fine: 1024 bytes at 4 bytes per pixel is a row length of 256,
      // even for a level 200 pixels wide.
      if (level.rowPitch % info.bytesPerPixel != 0 || level.rowPitch < width * info.bytesPerPixel) {
        Unsupported("a row pitch that is not a whole number of pixels");
        return false;
      }
      glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(level.rowPitch / info.bytesPerPixel));
      if (layered)
        glTextureSubImage3D(name, mip, 0, 0, slice, width, height, 1, info.uploadFormat, info.uploadType,
                            level.data);
      else
        glTextureSubImage2D(name, mip, 0, 0, width, height, info.uploadFormat, info.uploadType, level.data);
    }
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  return true;
}

}  // namespace

FormatInfo LookUpFormat(Format format, bool depthStorage) {
  switch (format) {
    case Format::R8G8B8A8_UNORM: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4, false};
    // Stored as RGBA8 like the format above; GL_BGRA only makes GL swap red and blue during
    // upload.
    case Format::B8G8R8A8_UNORM: return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, 4, false};
    case Format::R16G16B16A16_FLOAT: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8, false};
    case Format::R32G32B32A32_FLOAT: return {GL_RGBA32F, GL_RGBA, GL_FLOAT, 16, false};
    case Format::R32_TYPELESS:
      // A framebuffer's depth attachment needs a depth format, and shaders can still sample it, so
      // one texture serves both uses.
      if (depthStorage) return {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, 4, false};
      return {GL_R32F, GL_RED, GL_FLOAT, 4, false};
    case Format::R32_FLOAT: return {GL_R32F, GL_RED, GL_FLOAT, 4, false};
    case Format::D32_FLOAT: return {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, 4, false};
    case Format::BC1_UNORM: return {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 0, 0, 8, true};
    case Format::BC2_UNORM: return {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 0, 0, 16, true};
    case Format::BC3_UNORM: return {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 0, 0, 16, true};
    default: break;  // vertex and index formats are no texture formats
  }
  // The zero internalFormat is what CreateTexture2D tests to refuse the format.
  return {};
}

Texture2D::Texture2D(std::shared_ptr<GlContext> glContext, uint32_t glName, const Texture2DDesc& textureDesc)
    : context(std::move(glContext)), name(glName), desc(textureDesc) {}

Texture2D::~Texture2D() { glDeleteTextures(1, &name); }

View::View(std::shared_ptr<Texture2D> viewed, std::shared_ptr<FramebufferCache> framebufferCache, uint32_t mipLevel)
    : texture(std::move(viewed)), cache(std::move(framebufferCache)), serial(nextViewSerial++), mip(mipLevel) {}

// Runs before the texture and cache members are released, so framebuffers using this view are
// deleted while its texture still exists.
View::~View() { cache->Forget(serial); }

ShaderResourceView::ShaderResourceView(std::shared_ptr<Texture2D> viewed, std::shared_ptr<FramebufferCache> views,
                                       const ShaderResourceViewDesc& viewDesc)
    : View(std::move(viewed), std::move(views), viewDesc.mostDetailedMip), desc(viewDesc) {}

std::shared_ptr<Texture2D> Device::CreateTexture2D(const Texture2DDesc& requested,
                                                   const std::vector<SubresourceData>& initialData) {
  if (!AllowCreation()) return nullptr;
  // A copy, because mipLevels 0 is replaced by the real count below, and the texture's GetDesc
  // should report that count.
  Texture2DDesc desc = requested;
  const FormatInfo info = LookUpFormat(desc.format, (desc.bindFlags & BindDepthStencil) != 0);
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  if (info.internalFormat == 0) return Unsupported("this texture format"), nullptr;
  if (desc.sampleCount != 1) return Unsupported("a multisampled texture"), nullptr;
  if (desc.textureCube && desc.arraySize != 6) return Unsupported("a cube texture without six faces"), nullptr;
  if (desc.width == 0 || desc.height == 0 || desc.width > static_cast<uint32_t>(maxSize) ||
      desc.height > static_cast<uint32_t>(maxSize) || desc.arraySize == 0)
    return nullptr;  // a size the device cannot hold: an ordinary failure
  const uint32_t fullChain = FullMipCount(desc.width, desc.height);
  if (desc.mipLevels == 0) desc.mipLevels = fullChain;
  // More levels than the chain holds cannot be allocated: a 256x256 texture may have 9 but not 10.
  if (desc.mipLevels > fullChain) return nullptr;

  GLuint name = 0;
  glCreateTextures(TextureTarget(desc), 1, &name);
  const GLsizei mips = static_cast<GLsizei>(desc.mipLevels);
  // Only arrays pass a layer count. Cubes take the 2D call, which allocates all six faces by
  // itself.
  if (TextureTarget(desc) == GL_TEXTURE_2D_ARRAY)
    glTextureStorage3D(name, mips, info.internalFormat, desc.width, desc.height, desc.arraySize);
  else
    glTextureStorage2D(name, mips, info.internalFormat, desc.width, desc.height);
  // Wrapped before the upload so that the early return on failure deletes the GL texture through
  // its destructor.
  auto texture = std::make_shared<Texture2D>(context, name, desc);
  if (!Upload(name, desc, info, initialData)) return nullptr;
  return texture;
}

// Reads mip 0 of a single 2D texture and returns an empty vector for formats or shapes it does not
// handle. Channels come out as red, green, blue, alpha even for B8G8R8A8 textures. Rows are in
// storage order, top first as uploaded; a 4x2 float texture gives 4 * 2 * 16 = 128 bytes.
std::vector<uint8_t> Device::ReadTexels(const Texture2D& texture) {
  const Texture2DDesc& desc = texture.GetDesc();
  const bool eightBit = desc.format == Format::R8G8B8A8_UNORM || desc.format == Format::B8G8R8A8_UNORM;
  const bool floats = desc.format == Format::R32G32B32A32_FLOAT;
  if (!(eightBit || floats) || desc.arraySize != 1 || desc.textureCube) return {};
  std::vector<uint8_t> texels(static_cast<size_t>(desc.width) * desc.height * (floats ? 16 : 4));
  glGetTextureImage(texture.GlName(), 0, GL_RGBA, floats ? GL_FLOAT : GL_UNSIGNED_BYTE,
                    static_cast<GLsizei>(texels.size()), texels.data());
  return texels;
}

std::shared_ptr<RenderTargetView> Device::CreateRenderTargetView(const std::shared_ptr<Texture2D>& texture) {
  if (!AllowCreation() || !texture) return nullptr;
  if (!(texture->GetDesc().bindFlags & BindRenderTarget)) return nullptr;
  // Render target views cover mip 0 only. They share the device's framebuffer cache so their
  // destructors can remove what was built from them.
  return std::make_shared<RenderTargetView>(texture, framebuffers, 0);
}

std::shared_ptr<DepthStencilView> Device::CreateDepthStencilView(const std::shared_ptr<Texture2D>& texture,
                                                                 const DepthStencilViewDesc& desc) {
  if (!AllowCreation() || !texture) return nullptr;
  // The bind flag also decided the storage in CreateTexture2D: without it, an R32_TYPELESS texture
  // is a colour format and could not serve as a depth attachment.
  if (!(texture->GetDesc().bindFlags & BindDepthStencil)) return nullptr;
  if (desc.format != Format::D32_FLOAT) return Unsupported("a depth view format other than D32_FLOAT"), nullptr;
  return std::make_shared<DepthStencilView>(texture, framebuffers, desc.mipSlice);
}

std::shared_ptr<ShaderResourceView> Device::CreateShaderResourceView(const std::shared_ptr<Texture2D>& texture,
                                                                     const ShaderResourceViewDesc& desc) {
  if (!AllowCreation() || !texture) return nullptr;
  const Texture2DDesc& t = texture->GetDesc();
  if (!(t.bindFlags & BindShaderResource)) return nullptr;
  // Binding attaches the texture itself with no separate GL view object, so a narrower range of
  // mips would have no effect and is refused.
  if (desc.mostDetailedMip != 0 || desc.mipLevels != t.mipLevels || desc.textureCube != t.textureCube)
    return Unsupported("a shader view of part of a texture"), nullptr;
  // The one permitted change of format. It needs no conversion, as sampling either a depth or an
  // R32F texture yields the value in red.
  const bool reinterpretsDepth = t.format == Format::R32_TYPELESS && desc.format == Format::R32_FLOAT;
  if (desc.format != t.format && !reinterpretsDepth) return Unsupported("a shader view in another format"), nullptr;
  return std::make_shared<ShaderResourceView>(texture, framebuffers, desc);
}

}  // namespace gpu
