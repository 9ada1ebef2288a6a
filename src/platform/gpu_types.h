// Descriptions of GPU resources and fixed-function states.
//
// The vocabulary is the customary one of desktop game renderers (formats,
// bind flags, depth-stencil, rasterizer and blend descriptions); the GL
// implementation in gpu_*.cpp maps each value onto OpenGL 4.5 or refuses it
// with a message when it has no equivalent here.
#pragma once

#include <cstdint>

namespace gpu {

enum class Format : uint8_t {
  Unknown,
  R8G8B8A8_UNORM,
  B8G8R8A8_UNORM,
  R16G16B16A16_FLOAT,
  R32G32B32A32_FLOAT,
  R32_TYPELESS,  // storage that is both depth (D32_FLOAT) and a texture (R32_FLOAT)
  R32_FLOAT,
  D32_FLOAT,
  BC1_UNORM,
  BC2_UNORM,
  BC3_UNORM,
  // Vertex and index data only.
  R32G32_FLOAT,
  R32G32B32_FLOAT,
  R32G32B32A32_SINT,
  R32_UINT,
  R16_UINT,
};

enum BindFlag : uint32_t {
  BindVertexBuffer = 0x1,
  BindIndexBuffer = 0x2,
  BindConstantBuffer = 0x4,
  BindShaderResource = 0x8,
  BindRenderTarget = 0x20,
  BindDepthStencil = 0x40,
};
enum class Usage : uint8_t { Default, Immutable, Dynamic };
enum class ComparisonFunc : uint8_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

// Immutable buffers take their data at creation; dynamic ones (with CPU
// write access) are refilled whole by Map with discard.
struct BufferDesc {
  uint32_t byteWidth = 0;
  Usage usage = Usage::Default;
  uint32_t bindFlags = 0;
  bool cpuWrite = false;
};

// One vertex attribute: per-vertex data, read by the shader input with the
// same semantic.
struct InputElementDesc {
  const char* semanticName = "";
  uint32_t semanticIndex = 0;
  Format format = Format::Unknown;
  uint32_t inputSlot = 0;
  uint32_t alignedByteOffset = 0;
};

enum class PrimitiveTopology : uint8_t { TriangleList, TriangleStrip, LineList, LineStrip, PointList };

enum class Filter : uint8_t { MinMagMipPoint, MinMagMipLinear, Anisotropic };
enum class TextureAddressMode : uint8_t { Wrap, Mirror, Clamp, Border };

struct SamplerDesc {
  Filter filter = Filter::MinMagMipLinear;
  TextureAddressMode addressU = TextureAddressMode::Clamp, addressV = TextureAddressMode::Clamp,
                     addressW = TextureAddressMode::Clamp;
  float mipLODBias = 0.0f;
  uint32_t maxAnisotropy = 1;
  ComparisonFunc comparisonFunc = ComparisonFunc::Never;
  float borderColor[4] = {0, 0, 0, 0};
  float minLOD = 0.0f;
  float maxLOD = 3.402823466e+38f;
};

struct Texture2DDesc {
  uint32_t width = 0, height = 0;
  uint32_t mipLevels = 1;  // 0: the full chain
  uint32_t arraySize = 1;  // 6 with textureCube
  Format format = Format::Unknown;
  uint32_t sampleCount = 1, sampleQuality = 0;
  Usage usage = Usage::Default;
  uint32_t bindFlags = 0;
  bool textureCube = false;
};

// One mip level of one array slice; rows top first.
struct SubresourceData {
  const void* data = nullptr;
  uint32_t rowPitch = 0;    // bytes per row (per row of 4x4 blocks when compressed)
  uint32_t slicePitch = 0;  // bytes of the whole level
};

struct ShaderResourceViewDesc {
  Format format = Format::Unknown;
  bool textureCube = false;
  uint32_t mostDetailedMip = 0;
  uint32_t mipLevels = 1;
};

struct DepthStencilViewDesc {
  Format format = Format::Unknown;
  uint32_t mipSlice = 0;
};

enum class StencilOp : uint8_t { Keep, Zero, Replace, IncrSat, DecrSat, Invert, Incr, Decr };
enum class DepthWriteMask : uint8_t { Zero, All };

struct DepthStencilOpDesc {
  StencilOp failOp = StencilOp::Keep, depthFailOp = StencilOp::Keep, passOp = StencilOp::Keep;
  ComparisonFunc func = ComparisonFunc::Always;
};

struct DepthStencilDesc {
  bool depthEnable = true;
  DepthWriteMask depthWriteMask = DepthWriteMask::All;
  ComparisonFunc depthFunc = ComparisonFunc::Less;
  bool stencilEnable = false;
  uint8_t stencilReadMask = 0xFF, stencilWriteMask = 0xFF;
  DepthStencilOpDesc frontFace, backFace;
};

enum class FillMode : uint8_t { Wireframe, Solid };
enum class CullMode : uint8_t { None, Front, Back };

struct RasterizerDesc {
  FillMode fillMode = FillMode::Solid;
  CullMode cullMode = CullMode::Back;
  bool frontCounterClockwise = false;
  int32_t depthBias = 0;
  float depthBiasClamp = 0.0f;
  float slopeScaledDepthBias = 0.0f;
  bool depthClipEnable = true;
  bool scissorEnable = false;
  bool multisampleEnable = false;
  bool antialiasedLineEnable = false;
};

enum class Blend : uint8_t {
  Zero, One, SrcColor, InvSrcColor, SrcAlpha, InvSrcAlpha, DestAlpha, InvDestAlpha, DestColor, InvDestColor,
  SrcAlphaSat, BlendFactor, InvBlendFactor
};
enum class BlendOp : uint8_t { Add, Subtract, RevSubtract, Min, Max };

struct RenderTargetBlendDesc {
  bool blendEnable = false;
  Blend srcBlend = Blend::One, destBlend = Blend::Zero;
  BlendOp blendOp = BlendOp::Add;
  Blend srcBlendAlpha = Blend::One, destBlendAlpha = Blend::Zero;
  BlendOp blendOpAlpha = BlendOp::Add;
  uint8_t renderTargetWriteMask = 0xF;  // bit 0 red ... bit 3 alpha
};

struct BlendDesc {
  bool alphaToCoverageEnable = false;
  bool independentBlendEnable = false;
  RenderTargetBlendDesc renderTarget[8];
};

struct Viewport {
  float topLeftX = 0, topLeftY = 0, width = 0, height = 0, minDepth = 0, maxDepth = 1;
};

enum ClearFlag : uint32_t { ClearDepth = 1, ClearStencil = 2 };

struct DisplayMode {
  uint32_t width = 0, height = 0;
  uint32_t refreshNumerator = 0, refreshDenominator = 1;
  Format format = Format::R8G8B8A8_UNORM;
};

struct AdapterDesc {
  char description[256] = {};      // as the driver names itself, NUL-terminated
  uint64_t dedicatedVideoMemory = 0;  // bytes; 0 when the driver does not say
};

struct SwapChainDesc {
  uint32_t width = 0, height = 0;
  Format format = Format::R8G8B8A8_UNORM;
  uint32_t refreshNumerator = 0, refreshDenominator = 1;
  uint32_t sampleCount = 1, sampleQuality = 0;
  uint32_t bufferCount = 1;
  bool windowed = true;
};

}  // namespace gpu
