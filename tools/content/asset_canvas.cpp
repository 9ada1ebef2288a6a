/*
 * Paints antialiased shapes into a float RGBA canvas and supplies the distance functions and noise
 * that drive them. A shape is a function giving the signed distance from a point to its edge,
 * negative inside; DrawShape samples it at pixel centers and turns the distance into coverage for
 * shadow, glow, fill, bevel and outline. These layers and Stamp go through Blend, which composites
 * with straight alpha. MaskDistance makes such a distance field out of a coverage mask, and
 * StraightBytes ends the path with 8-bit output.
 */
#include "asset_canvas.h"

#include <algorithm>
#include <cmath>

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Eases from 0 to 1 with no slope at either edge, holding the end values beyond them: a quarter of
// the way gives 0.0625 * 2.5, about 0.16.
float Smooth(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// Works in unsigned arithmetic, where negative coordinates and overflowing products wrap in a
// defined way. The same cell gives the same value on each run.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::int32_t z) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                    static_cast<std::uint32_t>(z) * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// Uses 24 bits because a float holds them exactly; the result spans 0 to 1 with both ends
// included.
float Lattice(std::int32_t x, std::int32_t y, std::int32_t z) { return (Hash(x, y, z) & 0xffffff) / 16777215.0f; }

// The % operator keeps the sign of v, so the period is added and the remainder taken again: -1
// with period 4 gives 3. A period of 0 or less turns wrapping off.
std::int32_t Wrap(std::int32_t v, int period) { return period > 0 ? ((v % period) + period) % period : v; }

}  // namespace

Rgba Hex(std::uint32_t rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Rgba Mix(Rgba from, Rgba to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Rgba WithAlpha(Rgba color, float alpha) { return {color.r, color.g, color.b, alpha}; }

Rgba Scaled(Rgba color, float brightness) {
  return {Clamp01(color.r * brightness), Clamp01(color.g * brightness), Clamp01(color.b * brightness), color.a};
}

Paint Solid(Rgba color) {
  return [color](float, float) { return color; };
}

Paint VerticalGradient(float y0, Rgba top, float y1, Rgba bottom) {
  return [=](float, float y) { return Mix(top, bottom, Clamp01((y - y0) / (y1 - y0))); };
}

Paint RadialGradient(float cx, float cy, float radius, Rgba inner, Rgba outer) {
  return [=](float x, float y) { return Mix(inner, outer, Clamp01(std::hypot(x - cx, y - cy) / radius)); };
}

Canvas::Canvas(int w, int h, Rgba fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

// Puts the color over the pixel. Stored colors aren't multiplied by alpha, so the weighted sum is
// divided by the new alpha: over a fully clear pixel the source color comes through unchanged,
// whatever color that pixel held.
void Canvas::Blend(int x, int y, Rgba color, float coverage) {
  const float a = Clamp01(color.a * coverage);
  // Also drops pixels off the canvas, which lets Stamp place a source partly outside. With a above
  // 0, outA below can't be zero.
  if (a <= 0 || x < 0 || y < 0 || x >= width || y >= height) return;
  Rgba& dst = At(x, y);
  const float outA = a + dst.a * (1 - a);
  const auto channel = [&](float src, float under) { return (src * a + under * dst.a * (1 - a)) / outA; };
  dst = {channel(color.r, dst.r), channel(color.g, dst.g), channel(color.b, dst.b), outA};
}

void Canvas::FillAll(const Paint& paint) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) At(x, y) = paint(x + 0.5f, y + 0.5f);
}

void Canvas::DrawShape(const Distance& distance, const Style& style) {
  DrawShape(distance, style, {0, 0, static_cast<float>(width), static_cast<float>(height)});
}

// Layers go from back to front: shadow, glow, fill, outline. The bounds must enclose the bare
// shape; room for the effects is added here.
void Canvas::DrawShape(const Distance& distance, const Style& style, Box bounds) {
  // How far effects may spill past the bounds: an outline of 2, a shadow blur of 4 offset by 3 and
  // 3, and no glow give 10 + 2 = 12.
  const float reach = std::max({style.outlineWidth, style.shadowBlur + std::abs(style.shadowX) + std::abs(style.shadowY),
                                style.glow}) + 2;
  const int x0 = std::max(0, static_cast<int>(bounds.x0 - reach));
  const int y0 = std::max(0, static_cast<int>(bounds.y0 - reach));
  const int x1 = std::min(width, static_cast<int>(bounds.x1 + reach) + 1);
  const int y1 = std::min(height, static_cast<int>(bounds.y1 + reach) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      if (style.shadow.a > 0) {
        // Moving the sample point back by the offset moves the shadow forward by it.
        const float ds = distance(px - style.shadowX, py - style.shadowY);
        Blend(x, y, style.shadow, 1 - Smooth(-style.shadowBlur - 0.5f, style.shadowBlur + 0.5f, ds));
      }
      const float d = distance(px, py);
      // Limited to the outside, so it doesn't tint the fill. It uses the outline color even if the
      // outline width is 0, starting at 0.6 by the edge and reaching 0 at the glow distance.
      if (style.glow > 0 && d > 0) Blend(x, y, style.outline, 0.6f * (1 - Smooth(0, style.glow, d)));
      if (style.fill && d < 0.5f) {
        Rgba c = style.fill(px, py);
        if (style.bevel > 0 && d > -style.bevel) {
          // Central differences of the distance point outward from the nearest edge, whatever the
          // shape.
          const float gx = distance(px + 1, py) - distance(px - 1, py);
          const float gy = distance(px, py + 1) - distance(px, py - 1);
          const float len = std::hypot(gx, gy);
          // With y growing downward, a top edge points to (0, -1) and gets 0.71, a top left corner
          // gets 1 and a bottom edge -0.71.
          const float facing = len > 0 ? -(gx + gy) * 0.7071f / len : 0;  // lit from the top left
          // Strongest at the edge and zero at bevel depth. The sign then picks a mix toward white
          // or black.
          const float rim = (1 - (-d) / style.bevel) * style.bevelStrength * facing;
          c = rim > 0 ? Mix(c, WithAlpha(Hex(0xffffff), c.a), rim) : Mix(c, WithAlpha(Hex(0x000000), c.a), -rim);
        }
        // A pixel whose center lies on the edge is half covered, and one half a pixel inside is
        // fully covered.
        Blend(x, y, c, Clamp01(0.5f - d));
      }
      // The line is centered on the edge: a width of 2 is solid up to 0.5 away on either side and
      // gone at 1.5.
      if (style.outlineWidth > 0)
        Blend(x, y, style.outline, Clamp01(style.outlineWidth * 0.5f + 0.5f - std::abs(d)));
    }
  }
}

void Canvas::Stamp(const Canvas& source, int x, int y) {
  for (int sy = 0; sy < source.Height(); ++sy)
    for (int sx = 0; sx < source.Width(); ++sx) {
      const Rgba& c = source.At(sx, sy);
      Blend(x + sx, y + sy, c, 1);
    }
}

// Averages blocks of 2 x 2 pixels. Colors are weighted by alpha so clear pixels don't darken the
// rim: one opaque red pixel among three clear ones gives pure red at alpha 0.25. An odd last row
// or column is left out unless the side is 1.
Canvas Canvas::HalfSize() const {
  Canvas half(std::max(1, width / 2), std::max(1, height / 2));
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      Rgba sum{};
      float alpha = 0;
      for (int k = 0; k < 4; ++k) {
        // The two bits of k pick the column and row within the block. The clamp matters for a side
        // of 1, where the same pixel is read twice.
        const Rgba& p = At(std::min(width - 1, 2 * x + (k & 1)), std::min(height - 1, 2 * y + (k >> 1)));
        sum = {sum.r + p.r * p.a, sum.g + p.g * p.a, sum.b + p.b * p.a, 0};
        alpha += p.a;
      }
      half.At(x, y) = alpha > 0 ? Rgba{sum.r / alpha, sum.g / alpha, sum.b / alpha, alpha / 4} : Rgba{};
    }
  }
  return half;
}

std::vector<std::uint8_t> Canvas::StraightBytes() const {
  std::vector<std::uint8_t> bytes(pixels.size() * 4);
  // Rounds to the nearest step after clamping, since a plain cast would cut 254.9 down to 254.
  const auto quantise = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Rgba& p = pixels[i];
    bytes[4 * i + 0] = quantise(p.r);
    bytes[4 * i + 1] = quantise(p.g);
    bytes[4 * i + 2] = quantise(p.b);
    bytes[4 * i + 3] = quantise(p.a);
  }
  return bytes;
}

namespace sdf {

float Circle(float x, float y, float cx, float cy, float radius) { return std::hypot(x - cx, y - cy) - radius; }

// Measures to a box shrunk by the corner radius, then takes the radius off again, which rounds the
// corners. The first term counts outside the shrunk box, the second inside: the center of a 20 x
// 20 box with corner 2 gives -8 - 2 = -10.
float RoundBox(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float corner) {
  const float qx = std::abs(x - cx) - halfWidth + corner;
  const float qy = std::abs(y - cy) - halfHeight + corner;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
}

float Capsule(float x, float y, float ax, float ay, float bx, float by, float radius) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  // The position of the closest point along the segment; clamping it to the ends is what makes the
  // caps round.
  const float h = Clamp01((px * dx + py * dy) / (dx * dx + dy * dy));
  return std::hypot(px - dx * h, py - dy * h) - radius;
}

// Takes the shortest distance to an edge and gets the sign from counting crossings to the right of
// the point. Either winding works.
float Polygon(float x, float y, const std::vector<Point>& points) {
  float best = 1e30f;
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is included. With no points the
  // loop doesn't run and the result is 1e30.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Point a = points[j], b = points[i];
    const float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
    const float h = Clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
    best = std::min(best, std::hypot(wx - ex * h, wy - ey * h));
    // The uneven comparison counts a corner shared by a rising pair of edges once. It also skips
    // level edges, so ey isn't zero in the division.
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
  }
  return inside ? -best : best;
}

// Turns a shape's distance into a band centered on its edge: a thickness of 4 covers distances
// from -2 to 2.
float Ring(float d, float thickness) { return std::abs(d) - thickness * 0.5f; }

}  // namespace sdf

// Blends the values at the four surrounding lattice corners. Corners wrap at the period, so x and
// x + period match and the texture tiles; the fixed third coordinate picks one slice of the
// lattice.
float Noise2(float x, float y, int period) {
  const float fx = std::floor(x), fy = std::floor(y);
  const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
  const float tx = Smooth(0, 1, x - fx), ty = Smooth(0, 1, y - fy);
  const auto at = [&](int dx, int dy) { return Lattice(Wrap(ix + dx, period), Wrap(iy + dy, period), 7); };
  const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
  const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
  return top + (bottom - top) * ty;
}

// Blends two planes of four corners along z, without wrapping.
float Noise3(float x, float y, float z) {
  const float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy), iz = static_cast<std::int32_t>(fz);
  const float tx = Smooth(0, 1, x - fx), ty = Smooth(0, 1, y - fy), tz = Smooth(0, 1, z - fz);
  const auto plane = [&](int dz) {
    const float a = Lattice(ix, iy, iz + dz) + (Lattice(ix + 1, iy, iz + dz) - Lattice(ix, iy, iz + dz)) * tx;
    const float b = Lattice(ix, iy + 1, iz + dz) + (Lattice(ix + 1, iy + 1, iz + dz) - Lattice(ix, iy + 1, iz + dz)) * tx;
    return a + (b - a) * ty;
  };
  const float near = plane(0);
  return near + (plane(1) - near) * tz;
}

// Sums octaves of noise, each at twice the frequency and half the weight of the last.
template <class Octave>
float SumOctaves(int octaves, const Octave& octave) {
  float sum = 0, weight = 0.5f, total = 0, scale = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += octave(scale) * weight;
    total += weight;
    scale *= 2;
    weight *= 0.5f;
  }
  // Dividing by the weights used keeps the range of a single octave: three octaves weigh 0.5 +
  // 0.25 + 0.125 = 0.875. Needs at least one octave.
  return sum / total;
}

float Fbm2(float x, float y, int octaves, int period) {
  // The period grows with the frequency so that finer octaves repeat over the same span: a base
  // period of 4 becomes 16 at the third octave.
  return SumOctaves(octaves, [&](float s) { return Noise2(x * s, y * s, static_cast<int>(period * s)); });
}

float Fbm3(float x, float y, float z, int octaves) {
  return SumOctaves(octaves, [&](float s) { return Noise3(x * s, y * s, z * s); });
}

namespace {

// Two-pass chamfer distance (3-4 weights) from every pixel to the nearest pixel in the set.
std::vector<float> Chamfer(const std::vector<bool>& set, int width, int height) {
  // A diagonal step costs about the square root of 2, so the result is approximate off the eight
  // main directions: 3 across and 1 down gives 3.41 instead of 3.16. If the set is empty, the
  // distances stay at kFar.
  constexpr float kFar = 1e6f, kStraight = 1.0f, kDiagonal = 1.4142f;
  std::vector<float> d(set.size());
  for (std::size_t i = 0; i < set.size(); ++i) d[i] = set[i] ? 0 : kFar;
  const auto at = [&](int x, int y) -> float& { return d[static_cast<std::size_t>(y) * width + x]; };
  // Carries distances right and down. It reads neighbors already settled in this pass, so the scan
  // order matters.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float& v = at(x, y);
      if (x > 0) v = std::min(v, at(x - 1, y) + kStraight);
      if (y > 0) v = std::min(v, at(x, y - 1) + kStraight);
      if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + kDiagonal);
      if (x + 1 < width && y > 0) v = std::min(v, at(x + 1, y - 1) + kDiagonal);
    }
  // Runs in reverse to carry distances left and up, completing what the first pass couldn't reach.
  for (int y = height - 1; y >= 0; --y)
    for (int x = width - 1; x >= 0; --x) {
      float& v = at(x, y);
      if (x + 1 < width) v = std::min(v, at(x + 1, y) + kStraight);
      if (y + 1 < height) v = std::min(v, at(x, y + 1) + kStraight);
      if (x + 1 < width && y + 1 < height) v = std::min(v, at(x + 1, y + 1) + kDiagonal);
      if (x > 0 && y + 1 < height) v = std::min(v, at(x - 1, y + 1) + kDiagonal);
    }
  return d;
}

}  // namespace

// Gives a signed distance in pixels, negative where coverage is at least 0.5, in the form
// DrawShape works with.
std::vector<float> MaskDistance(const std::vector<float>& coverage, int width, int height) {
  std::vector<bool> inside(coverage.size()), outside(coverage.size());
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    inside[i] = coverage[i] >= 0.5f;
    outside[i] = !inside[i];
  }
  const std::vector<float> toInside = Chamfer(inside, width, height);
  const std::vector<float> toOutside = Chamfer(outside, width, height);
  std::vector<float> field(coverage.size());
  // Chamfer counts between pixel centers, so half a pixel is taken off to reach the edge, and
  // coverage shifts it further. Beside an outside pixel, coverage 1 gives 0.5 - 1 + 0 = -0.5 and
  // coverage 0.5 gives 0. Beside an inside pixel, coverage 0 gives 1 - 0.5 - 0 = 0.5.
  for (std::size_t i = 0; i < coverage.size(); ++i)  // sub-pixel edge from the coverage itself
    field[i] = inside[i] ? 0.5f - toOutside[i] + (1 - coverage[i]) : toInside[i] - 0.5f - coverage[i];
  return field;
}
