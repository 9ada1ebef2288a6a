// A textured rectangle placed in pixels: the full-screen pass and the menus'
// preview window draw one each under the 2D camera (ScreenCamera2D), whose
// units are pixels with the origin at the screen centre, so a quad placed at
// (x, y) covers rows y to y + height - 1 and columns x to x + width - 1.
//
// Render rewrites the six vertices for the quad's top-left corner and binds
// the buffers and topology; the caller then draws GetIndexCount() indices
// with a program. Buffers live until Shutdown or destruction.
#pragma once

#include <array>
#include <memory>

#include "platform/gpu.h"
#include "platform/xmath.h"

// 20 bytes, the quad layout: position, then texture coordinate.
struct QuadVertex {
  float position[3];
  float texCoord[2];
};
static_assert(sizeof(QuadVertex) == 20);

// The part of a texture a quad shows, in texture coordinates: left, top,
// right, bottom.
struct TextureRect {
  float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
};

// The two triangles of a quadWidth x quadHeight quad whose top-left corner is
// at pixel (x, y) of a screenWidth x screenHeight screen, showing `shown` of
// its texture. The screen is halved in integers, so an odd width puts the
// left edge at -(width - 1) / 2 + x.
std::array<QuadVertex, 6> ScreenQuadVertices(int screenWidth, int screenHeight, int quadWidth, int quadHeight,
                                             int x, int y, const TextureRect& shown = {});

// The view of every screen quad draw: from (0, 1, -10) towards (0, 1, 0),
// with world = identity and the context's orthographic projection.
xm::mat4 ScreenCamera2D();

class ScreenQuad {
 public:
  bool Initialize(gpu::Device* device, int screenWidth, int screenHeight, int quadWidth, int quadHeight);
  void Shutdown();

  void SetSize(int width, int height);
  // The part of the texture the next Render shows (the whole one to start).
  void SetTextureRect(const TextureRect& rect) { shown = rect; }
  // Rebuilds the vertices on every call; false when the buffer cannot be
  // mapped (or was never created).
  bool Render(gpu::DeviceContext* context, int x, int y);
  int GetIndexCount() const { return indexCount; }

 private:
  std::shared_ptr<gpu::Buffer> vertexBuffer;
  std::shared_ptr<gpu::Buffer> indexBuffer;
  int indexCount = 0;  // as many as vertices: 6
  int screenWidth = 0, screenHeight = 0;
  int quadWidth = 0, quadHeight = 0;
  TextureRect shown;
};
