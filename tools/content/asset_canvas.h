// A small float RGBA canvas for drawing the game's textures procedurally.
//
// Colours are straight (not premultiplied) floats in [0, 1]; shapes are given
// as signed distance functions in pixels (negative inside) and composited with
// one pixel of anti-aliasing. Pixel (x, y) is sampled at its centre
// (x + 0.5, y + 0.5); row 0 is the top. Output bytes are straight RGBA8: the
// game blends textures with source alpha over one minus source alpha.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

Rgba Hex(std::uint32_t rgb, float alpha = 1.0f);
Rgba Mix(Rgba from, Rgba to, float t);
Rgba WithAlpha(Rgba color, float alpha);
Rgba Scaled(Rgba color, float brightness);  // rgb times brightness, alpha kept

using Distance = std::function<float(float x, float y)>;
using Paint = std::function<Rgba(float x, float y)>;

struct Box {
  float x0, y0, x1, y1;  // pixels; shapes are only evaluated inside
};

// How a shape is drawn: drop shadow first, then the fill with a bevelled rim
// (lit from the top left), then the outline centred on the edge.
struct Style {
  Paint fill;
  Rgba outline{};
  float outlineWidth = 0;
  Rgba shadow{};
  float shadowBlur = 0;
  float shadowX = 0, shadowY = 0;
  float bevel = 0;  // rim width in pixels
  float bevelStrength = 0.35f;
  float glow = 0;  // soft halo of the outline colour outside the shape, pixels
};

Paint Solid(Rgba color);
Paint VerticalGradient(float y0, Rgba top, float y1, Rgba bottom);
Paint RadialGradient(float cx, float cy, float radius, Rgba inner, Rgba outer);

class Canvas {
 public:
  Canvas(int width, int height, Rgba fill = {});

  int Width() const { return width; }
  int Height() const { return height; }
  Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // Composites color over pixel (x, y) with the given coverage in [0, 1].
  void Blend(int x, int y, Rgba color, float coverage);
  // Sets every pixel from paint(x + 0.5, y + 0.5).
  void FillAll(const Paint& paint);
  void DrawShape(const Distance& distance, const Style& style, Box bounds);
  void DrawShape(const Distance& distance, const Style& style);  // whole canvas
  // Draws source with its top-left corner at (x, y).
  void Stamp(const Canvas& source, int x, int y);

  Canvas HalfSize() const;  // 2 x 2 box filter, for mip chains
  std::vector<std::uint8_t> StraightBytes() const;

 private:
  int width, height;
  std::vector<Rgba> pixels;
};

// Signed distances (pixels, negative inside) of common shapes.
namespace sdf {
float Circle(float x, float y, float cx, float cy, float radius);
float RoundBox(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float corner);
float Capsule(float x, float y, float ax, float ay, float bx, float by, float radius);
struct Point {
  float x, y;
};
float Polygon(float x, float y, const std::vector<Point>& points);  // any simple polygon
float Ring(float d, float thickness);  // band of the given thickness around d = 0
}  // namespace sdf

// Deterministic value noise in [0, 1]; period > 0 makes it tile with that many cells.
float Noise2(float x, float y, int period = 0);
float Fbm2(float x, float y, int octaves, int period = 0);
float Noise3(float x, float y, float z);
float Fbm3(float x, float y, float z, int octaves);

// Signed distance field of a coverage mask (values in [0, 1]), in pixels,
// negative inside; exact enough for outlines and shadows a few pixels wide.
std::vector<float> MaskDistance(const std::vector<float>& coverage, int width, int height);
