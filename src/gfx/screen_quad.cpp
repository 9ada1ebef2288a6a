/*
 * Places a textured rectangle by pixel position and feeds it to the GPU as two triangles.
 * Initialize creates a vertex buffer the CPU can write and a fixed index buffer. Each Render
 * computes the corners from the stored sizes, the position and the texture rectangle, copies them
 * in and binds everything the caller's indexed draw needs.
 */
#include "gfx/screen_quad.h"

#include <cstring>

std::array<QuadVertex, 6> ScreenQuadVertices(int screenWidth, int screenHeight, int quadWidth, int quadHeight,
                                             int x, int y, const TextureRect& shown) {
  // Pixel y runs down from the top while the camera's y runs up from the centre. On a 1920 x 1080
  // screen, a 700 x 500 quad at (500, 350) spans x from -460 to 240 and y from 190 down to -310.
  const float left = static_cast<float>(-(screenWidth / 2) + x);
  const float right = left + static_cast<float>(quadWidth);
  const float top = static_cast<float>(screenHeight / 2 - y);
  const float bottom = top - static_cast<float>(quadHeight);
  const float u0 = shown.left, v0 = shown.top, u1 = shown.right, v1 = shown.bottom;
  // Both triangles run clockwise as seen on the screen, so they face the same way for culling.
  return {{{{left, top, 0}, {u0, v0}},
           {{right, bottom, 0}, {u1, v1}},
           {{left, bottom, 0}, {u0, v1}},
           {{left, top, 0}, {u0, v0}},
           {{right, top, 0}, {u1, v0}},
           {{right, bottom, 0}, {u1, v1}}}};
}

xm::mat4 ScreenCamera2D() { return xm::LookAtLH({0, 0, -10}, {0, 0, 0}, {0, 1, 0}); }

bool ScreenQuad::Initialize(gpu::Device* device, int screenWidthPixels, int screenHeightPixels, int quadWidthPixels,
                            int quadHeightPixels) {
  Shutdown();
  // The sizes and the index count are stored before the device check, so they hold even when this
  // returns false.
  screenWidth = screenWidthPixels;
  screenHeight = screenHeightPixels;
  quadWidth = quadWidthPixels;
  quadHeight = quadHeightPixels;
  indexCount = 6;
  if (!device) return false;
  const std::array<QuadVertex, 6> zeros{};
  // The zeros are only a first filling: Render overwrites all six vertices before they are bound.
  vertexBuffer = device->CreateBuffer(
      {sizeof(QuadVertex) * 6, gpu::Usage::Dynamic, gpu::BindVertexBuffer, true}, zeros.data());
  const uint32_t indices[6] = {0, 1, 2, 3, 4, 5};
  indexBuffer = device->CreateBuffer({sizeof indices, gpu::Usage::Default, gpu::BindIndexBuffer}, indices);
  return vertexBuffer && indexBuffer;
}

void ScreenQuad::Shutdown() {
  vertexBuffer.reset();
  indexBuffer.reset();
}

void ScreenQuad::SetSize(int width, int height) {
  quadWidth = width;
  quadHeight = height;
}

bool ScreenQuad::Render(gpu::DeviceContext* context, int x, int y) {
  // If only one buffer could be created, the quad still refuses to draw.
  if (!vertexBuffer || !indexBuffer) return false;
  void* mapped = context->Map(*vertexBuffer);
  if (!mapped) return false;
  const std::array<QuadVertex, 6> vertices = ScreenQuadVertices(screenWidth, screenHeight, quadWidth, quadHeight, x, y, shown);
  std::memcpy(mapped, vertices.data(), sizeof vertices);
  // The buffer must be unmapped before the caller's draw reads it.
  context->Unmap(*vertexBuffer);
  context->IASetVertexBuffers(0, vertexBuffer.get(), sizeof(QuadVertex), 0);
  context->IASetIndexBuffer(indexBuffer.get(), gpu::Format::R32_UINT, 0);
  context->IASetPrimitiveTopology(gpu::PrimitiveTopology::TriangleList);
  return true;
}
