// Draws through the GPU layer on the real driver: orientation, winding,
// depth, constant buffers, textures with samplers and Map with discard, each
// with the back buffer drawn straight into the window (the window's drawable
// is the buffer's size) and with it off-screen (a window of another size).
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/gpu.h"
#include "platform/scripted_input.h"
#include "platform/shader_compiler.h"
#include "common/gpu_test_device.h"

namespace {

const char* kVertexShader = R"(
cbuffer Offset : register(b0) { float4 offset; };
struct Input { float3 position : POSITION; float2 uv : TEXCOORD; };
struct Output { float4 position : SV_POSITION; float2 uv : TEXCOORD0; };
Output Main(Input input) {
  Output output;
  output.position = float4(input.position + offset.xyz, 1.0);
  output.uv = input.uv;
  return output;
}
)";

const char* kPixelShader = R"(
Texture2D picture : register(t0);
SamplerState pictureSampler : register(s0);
cbuffer Tint : register(b0) { float4 tint; };
struct Input { float4 position : SV_POSITION; float2 uv : TEXCOORD0; };
float4 Main(Input input) : SV_TARGET { return picture.Sample(pictureSampler, input.uv) * tint; }
)";

struct Vertex {
  float x, y, z, u, v;
};

enum class BackBuffer { Window, OffScreen };

class GpuDraw : public GpuTestDevice, public ::testing::WithParamInterface<BackBuffer> {
 protected:
  void SetUp() override {
    GpuTestDevice::SetUp();
    if (HasFatalFailure()) return;
    UseBackBuffer(GetParam());
    ASSERT_EQ(swapChain->DrawsStraightIntoWindow(), GetParam() == BackBuffer::Window);
    const std::string folder = ::testing::TempDir() + "gpu-draw-" + std::to_string(getpid());
    std::ofstream(folder + ".vs") << kVertexShader;
    std::ofstream(folder + ".ps") << kPixelShader;
    platform::ShaderCompiler compiler;
    compiled = compiler.CompileProgram(folder + ".vs", "Main", folder + ".ps", "Main");
    ASSERT_EQ(compiled.status, platform::ShaderCompileStatus::Success) << compiled.message;
    std::string log;
    program = device->CreateProgram(compiled.program, &log);
    ASSERT_NE(program, nullptr) << log;
    layout = device->CreateInputLayout({{"POSITION", 0, gpu::Format::R32G32B32_FLOAT, 0, 0},
                                        {"TEXCOORD", 0, gpu::Format::R32G32_FLOAT, 0, 12}},
                                       compiled.program.vertex);
    ASSERT_NE(layout, nullptr);
    target = device->CreateRenderTargetView(swapChain->GetBuffer(0));
    gpu::Texture2DDesc depthDesc{kSize, kSize, 1, 1, gpu::Format::D32_FLOAT, 1, 0, gpu::Usage::Default,
                                 gpu::BindDepthStencil};
    depth = device->CreateDepthStencilView(device->CreateTexture2D(depthDesc), {gpu::Format::D32_FLOAT, 0});
    // A 2 x 2 texture: white on top, blue below.
    const uint8_t texels[] = {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    gpu::Texture2DDesc textureDesc{2, 2, 1, 1, gpu::Format::R8G8B8A8_UNORM, 1, 0, gpu::Usage::Immutable,
                                   gpu::BindShaderResource};
    auto texture = device->CreateTexture2D(textureDesc, {{texels, 8, 16}});
    picture = device->CreateShaderResourceView(texture, {gpu::Format::R8G8B8A8_UNORM, false, 0, 1});
    gpu::SamplerDesc pointDesc;
    pointDesc.filter = gpu::Filter::MinMagMipPoint;
    sampler = device->CreateSamplerState(pointDesc);
    offset = device->CreateBuffer({16, gpu::Usage::Dynamic, gpu::BindConstantBuffer, true});
    tint = device->CreateBuffer({16, gpu::Usage::Dynamic, gpu::BindConstantBuffer, true});
    ASSERT_TRUE(picture && sampler && offset && tint && depth);

    context->OMSetRenderTargets({target.get()}, depth.get());
    context->RSSetViewports({0, 0, static_cast<float>(kSize), static_cast<float>(kSize), 0, 1});
    const float black[4] = {0, 0, 0, 1};
    context->ClearRenderTargetView(*target, black);
    context->ClearDepthStencilView(*depth, gpu::ClearDepth, 1.0f, 0);
    gpu::RasterizerDesc backCull;
    rasterizer = device->CreateRasterizerState(backCull);
    context->RSSetState(rasterizer.get());
    context->OMSetDepthStencilState(nullptr, 0);
    context->OMSetBlendState(nullptr, nullptr, 0xFFFFFFFF);
    SetVector(*offset, 0, 0, 0, 0);
    SetVector(*tint, 1, 1, 1, 1);
  }

  // The swap chain follows the window's size at each present.
  static void UseBackBuffer(BackBuffer kind) {
    const int width = kind == BackBuffer::Window ? kSize : kSize + 16;
    platform::scripted::ResizeWindow(width, kSize);
    swapChain->Present(0, 0);
  }
  void TearDown() override { UseBackBuffer(BackBuffer::Window); }

  void SetVector(gpu::Buffer& buffer, float x, float y, float z, float w) {
    float* values = static_cast<float*>(context->Map(buffer));
    ASSERT_NE(values, nullptr);
    values[0] = x, values[1] = y, values[2] = z, values[3] = w;
    context->Unmap(buffer);
  }

  // Draws vertices (clip-space positions) as a triangle list.
  void DrawTriangles(const std::vector<Vertex>& vertices) {
    auto buffer = device->CreateBuffer(
        {static_cast<uint32_t>(vertices.size() * sizeof(Vertex)), gpu::Usage::Immutable, gpu::BindVertexBuffer},
        vertices.data());
    std::vector<uint32_t> indices(vertices.size());
    for (uint32_t i = 0; i < indices.size(); ++i) indices[i] = i;
    auto indexBuffer = device->CreateBuffer(
        {static_cast<uint32_t>(indices.size() * 4), gpu::Usage::Immutable, gpu::BindIndexBuffer}, indices.data());
    context->IASetInputLayout(layout.get());
    context->IASetVertexBuffers(0, buffer.get(), sizeof(Vertex), 0);
    context->IASetIndexBuffer(indexBuffer.get(), gpu::Format::R32_UINT, 0);
    context->IASetPrimitiveTopology(gpu::PrimitiveTopology::TriangleList);
    context->SetProgram(program.get());
    context->VSSetConstantBuffers(0, offset.get());
    context->PSSetConstantBuffers(0, tint.get());
    context->PSSetShaderResources(0, picture.get());
    context->PSSetSamplers(0, sampler.get());
    context->DrawIndexed(static_cast<uint32_t>(indices.size()), 0, 0);
  }

  // RGBA of a pixel of the back buffer, row 0 at the top.
  std::array<uint8_t, 4> Pixel(uint32_t x, uint32_t y) {
    const std::vector<uint8_t> pixels = swapChain->ReadBackBuffer();
    const uint8_t* p = &pixels[(y * kSize + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  platform::ProgramCompileResult compiled;
  std::shared_ptr<gpu::Program> program;
  std::shared_ptr<gpu::InputLayout> layout;
  std::shared_ptr<gpu::RenderTargetView> target;
  std::shared_ptr<gpu::DepthStencilView> depth;
  std::shared_ptr<gpu::ShaderResourceView> picture;
  std::shared_ptr<gpu::SamplerState> sampler;
  std::shared_ptr<gpu::Buffer> offset, tint;
  std::shared_ptr<gpu::RasterizerState> rasterizer;
};

// A full-screen quad, clockwise as seen on screen, textured top to bottom.
const std::vector<Vertex> kQuad = {{-1, 1, 0.5f, 0, 0}, {1, 1, 0.5f, 1, 0},  {1, -1, 0.5f, 1, 1},
                                   {-1, 1, 0.5f, 0, 0}, {1, -1, 0.5f, 1, 1}, {-1, -1, 0.5f, 0, 1}};

TEST_P(GpuDraw, ClipSpaceUpIsTheTopRowAndTextureRowZeroIsItsTop) {
  DrawTriangles(kQuad);
  EXPECT_EQ(Pixel(32, 4), (std::array<uint8_t, 4>{255, 255, 255, 255}));
  EXPECT_EQ(Pixel(32, 60), (std::array<uint8_t, 4>{0, 0, 255, 255}));
}

TEST_P(GpuDraw, ClockwiseTrianglesAreFrontFacing) {
  // Only the top-left triangle, listed anticlockwise: culled as a back face.
  DrawTriangles({{-1, 1, 0.5f, 0, 0}, {-1, -1, 0.5f, 0, 1}, {1, 1, 0.5f, 1, 0}});
  EXPECT_EQ(Pixel(8, 8), (std::array<uint8_t, 4>{0, 0, 0, 255}));
  DrawTriangles({{-1, 1, 0.5f, 0, 0}, {1, 1, 0.5f, 1, 0}, {-1, -1, 0.5f, 0, 1}});
  EXPECT_EQ(Pixel(8, 8), (std::array<uint8_t, 4>{255, 255, 255, 255}));
}

TEST_P(GpuDraw, DepthTestKeepsTheNearerSurfaceWhateverTheOrder) {
  SetVector(*tint, 1, 0, 0, 1);
  std::vector<Vertex> near = kQuad;
  for (Vertex& v : near) v.z = 0.25f;
  DrawTriangles(near);
  SetVector(*tint, 0, 1, 0, 1);
  DrawTriangles(kQuad);  // at 0.5: behind
  EXPECT_EQ(Pixel(32, 4)[0], 255);
  EXPECT_EQ(Pixel(32, 4)[1], 0);
}

TEST_P(GpuDraw, MapDiscardRefillsConstantsBetweenDraws) {
  SetVector(*offset, -1.5f, 0, 0, 0);  // quad shifted left: only its right quarter stays on screen, at the left edge
  DrawTriangles(kQuad);
  // Rows of the top half show the texture's white row.
  EXPECT_EQ(Pixel(60, 8)[0], 0);
  EXPECT_EQ(Pixel(4, 8)[0], 255);
  SetVector(*offset, 0, 0, 0, 0);
  SetVector(*tint, 0, 1, 0, 1);
  const float black[4] = {0, 0, 0, 1};
  context->ClearRenderTargetView(*target, black);
  context->ClearDepthStencilView(*depth, gpu::ClearDepth, 1.0f, 0);
  DrawTriangles(kQuad);
  EXPECT_EQ(Pixel(60, 8), (std::array<uint8_t, 4>{0, 255, 0, 255}));
}

TEST_P(GpuDraw, InputLayoutRefusesAShaderInputItDoesNotFeed) {
  EXPECT_EQ(device->CreateInputLayout({{"POSITION", 0, gpu::Format::R32G32B32_FLOAT, 0, 0}}, compiled.program.vertex),
            nullptr);
}

// Viewports count from the top whatever the target: a quad drawn into the
// band of rows 16 to 47 fills exactly those rows, white above blue.
TEST_P(GpuDraw, AViewportBelowTheTopPlacesTheQuadInItsRows) {
  context->RSSetViewports({0, 16, static_cast<float>(kSize), 32, 0, 1});
  DrawTriangles(kQuad);
  EXPECT_EQ(Pixel(32, 15), (std::array<uint8_t, 4>{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(32, 16), (std::array<uint8_t, 4>{255, 255, 255, 255}));
  EXPECT_EQ(Pixel(32, 47), (std::array<uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(32, 48), (std::array<uint8_t, 4>{0, 0, 0, 255}));
}

// Bound without a depth view, a target tests no depth even with the depth
// test on: the later, farther quad covers the nearer one.
TEST_P(GpuDraw, WithoutADepthViewNothingIsDepthTested) {
  context->OMSetRenderTargets({target.get()}, nullptr);
  std::vector<Vertex> near = kQuad;
  for (Vertex& v : near) v.z = 0.25f;
  DrawTriangles(near);
  SetVector(*tint, 0, 1, 0, 1);
  DrawTriangles(kQuad);
  EXPECT_EQ(Pixel(32, 4), (std::array<uint8_t, 4>{0, 255, 0, 255}));
}

std::string BackBufferName(const ::testing::TestParamInfo<BackBuffer>& info) {
  return info.param == BackBuffer::Window ? "Window" : "OffScreen";
}

INSTANTIATE_TEST_SUITE_P(BackBuffers, GpuDraw, ::testing::Values(BackBuffer::Window, BackBuffer::OffScreen),
                         BackBufferName);

using GpuWindowDraw = GpuDraw;

// The window's depth buffer stands in for the depth view bound with it: a
// present leaves it at the far plane for the next frame, so a frame drawn
// without clearing the depth view first still shows what it draws.
TEST_P(GpuWindowDraw, EachFrameStartsWithTheWindowsDepthAtTheFarPlane) {
  std::vector<Vertex> near = kQuad;
  for (Vertex& v : near) v.z = 0.25f;
  DrawTriangles(near);
  swapChain->Present(0, 0);
  context->OMSetRenderTargets({target.get()}, depth.get());
  SetVector(*tint, 0, 1, 0, 1);
  DrawTriangles(kQuad);
  EXPECT_EQ(Pixel(32, 4), (std::array<uint8_t, 4>{0, 255, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(Straight, GpuWindowDraw, ::testing::Values(BackBuffer::Window), BackBufferName);

}  // namespace
