// World textures: particles, fire, the web overlays and the sky cube.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "asset_shapes.h"
#include "asset_textures.h"

namespace {

using namespace palette;

// Gives 1 at the centre and 0 from radius outward; halfway out it is 0.5, and a quarter of the way
// out about 0.84. The curve is level at both ends, so neither a peak nor a rim shows. radius must
// not be 0.
float Falloff(float x, float y, float cx, float cy, float radius) {
  const float t = std::clamp(1 - std::hypot(x - cx, y - cy) / radius, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The particle shader keeps only texels of alpha 0.5 and more, so a puff
// is solid inside a ragged edge, its shade varying with the noise.
std::vector<Canvas> Smoke() {
  Canvas c(128, 128);
  c.FillAll([](float x, float y) {
    const float puff = Fbm2(x / 18, y / 18, 4);
    const float body = Falloff(x, y, 64, 64, 62) * (0.6f + puff);
    // The steep ramp makes alpha 0 at body 0.3 and 1 at about 0.47. The shader's cut at 0.5
    // therefore falls near body 0.38, and the noise in body makes that edge ragged.
    const float a = std::clamp((body - 0.3f) * 6.0f, 0.0f, 1.0f);
    const float shade = 0.7f + 0.3f * std::clamp(puff, 0.0f, 1.0f);
    return Rgba{shade, shade, shade, a};
  });
  return {c};
}

std::vector<Canvas> SnowflakeSprite() {
  Style flake;
  flake.fill = Solid(Hex(0xffffff));
  flake.glow = 8;
  flake.outline = Hex(0xc8f4ff, 0.8f);
  return OneShape(128, 128, [](float x, float y) { return Snowflake(x, y, 64, 64, 52); }, flake);
}

std::vector<Canvas> Flash() {
  Canvas c(64, 64);
  // Colour stays white and only alpha varies. The power tightens the spot, taking 0.5 down to
  // about 0.35, and radius 31 lets it fade out before the canvas border.
  c.FillAll([](float x, float y) { return Rgba{1, 1, 1, std::pow(Falloff(x, y, 32, 32, 31), 1.5f)}; });
  return {c};
}

std::vector<Canvas> Spark() {
  Canvas c(128, 128);
  c.FillAll([](float x, float y) {
    const float dx = std::abs(x - 64), dy = std::abs(y - 64);
    // Each ray is thin across, fading exponentially, and long along its axis, reaching zero 62
    // pixels from the centre, just short of the border.
    const float rays = std::max(std::exp(-dy / 2.5f) * std::max(0.0f, 1 - dx / 62),
                                std::exp(-dx / 2.5f) * std::max(0.0f, 1 - dy / 62));
    // Strongest where dx equals dy, which gives the four diagonal rays. They end where dx + dy is
    // 70, so 35 pixels out on each axis, and have 0.6 of the main rays' strength.
    const float diagonal = std::exp(-std::abs(dx - dy) / 2.0f) * std::max(0.0f, 1 - (dx + dy) / 70) * 0.6f;
    const float core = Falloff(x, y, 64, 64, 18);
    return Rgba{1, 1, 1, std::clamp(std::max({rays, diagonal, core}), 0.0f, 1.0f)};
  });
  return {c};
}

std::vector<Canvas> RainDrop() {
  Canvas c(32, 128);
  c.FillAll([](float x, float y) {
    const float across = std::exp(-std::pow((x - 16) / 2.2f, 2.0f));
    // Alpha builds slowly over the first 110 rows and drops over the last 12 before y = 127, so
    // the drop has a long tail above and a blunt end below.
    const float along = std::clamp(y / 110, 0.0f, 1.0f) * std::clamp((127 - y) / 12, 0.0f, 1.0f);
    return Rgba{0.8f, 0.9f, 1.0f, across * along * 0.9f};
  });
  return {c};
}

std::vector<Canvas> Poison() {
  Canvas c(128, 128);
  c.FillAll([](float x, float y) {
    const float cloud = Fbm2(x / 16 + 3, y / 16, 4);
    // Noise below about 0.19 leaves holes and noise above 0.75 is fully dense, before the falloff
    // fades the cloud towards its rim.
    const float a = Falloff(x, y, 64, 64, 62) * std::clamp(cloud * 1.8f - 0.35f, 0.0f, 1.0f);
    return Rgba{0.55f + 0.3f * cloud, 0.05f, 0.8f, a};
  });
  Style bubble;
  bubble.fill = Solid(Hex(0xc77dff, 0.35f));
  bubble.outline = Hex(0xe7c2ff, 0.9f);
  bubble.outlineWidth = 2;
  for (const auto& [bx, by, r] : {std::tuple{44.0f, 50.0f, 10.0f}, {80.0f, 72.0f, 7.0f}, {62.0f, 88.0f, 5.0f}})
    c.DrawShape([=](float x, float y) { return sdf::Circle(x, y, bx, by, r); }, bubble);
  return {c};
}

// Spider web: radial threads and a spiral, strands a few pixels wide.
std::vector<Canvas> Web(float strand, float alpha) {
  Canvas c(512, 512);
  Style thread;
  thread.fill = Solid(Hex(0xf2f4f6, alpha));
  thread.glow = 3;
  thread.outline = Hex(0xffffff, alpha * 0.4f);
  c.DrawShape(
      [=](float x, float y) {
        const float dx = x - 256, dy = y - 256, r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        constexpr int kSpokes = 14;
        const float sector = 2 * std::numbers::pi_v<float> / kSpokes;
        // The remainder is the signed angle to the nearest spoke, and multiplying by r turns it
        // into a length in pixels, so threads keep their width all the way out. A whole number of
        // spokes also hides the jump in atan2.
        const float spoke = std::abs(std::remainder(a, sector)) * r;
        // The factor is 1.12 on a spoke and 0.88 midway between two. The first ring, where r *
        // wobble is 34, is thus at r = 30 on a spoke and 39 between spokes, so the threads bow
        // outward.
        const float wobble = 1 + 0.12f * std::cos(std::remainder(a, sector) / sector * 2 * std::numbers::pi_v<float>);
        const float ring = std::abs(std::remainder(r * wobble, 34.0f));
        // The ring distance is also 0 at the very centre, so rings are ignored within 18 pixels to
        // avoid a blot there. Subtracting strand makes it half the thread's width: 2.2 gives
        // threads 4.4 pixels wide.
        const float d = std::min(spoke, r > 18 ? ring : 1e9f) - strand;
        // Taking the larger distance cuts the web off at a circle of radius 250, inside the canvas
        // edge.
        return r > 250 ? std::max(d, r - 250) : d;
      },
      thread);
  return {c};
}

std::vector<Canvas> FireColor() {
  Canvas c(256, 256);
  c.FillAll([](float, float y) {  // white-hot at the base through yellow and orange to deep red at the tips
    const float t = y / 256;
    const Rgba stops[] = {Hex(0x5a0a02), Hex(0xd0300a), Hex(0xff8a1f), Hex(0xffd35a), Hex(0xfff6d8)};
    const float s = (1 - t) * 0 + t * 4;
    // Five stops make four spans, and the limit of 3 keeps stops[i + 1] inside the array even at t
    // = 1. For t = 0.9, s is 3.6, so the colour is 0.6 of the way from stop 3 to stop 4.
    const int i = std::min(3, static_cast<int>(s));
    return Mix(stops[i], stops[i + 1], s - i);
  });
  return {c};
}

std::vector<Canvas> FireNoise() {
  Canvas c(256, 256);
  c.FillAll([](float x, float y) {
    // The final 8 is the noise's repeat length and must equal 256 / 32 for the texture to tile;
    // change the scale and the period together. The offsets 17 and 29 give the other channels
    // different patterns.
    const float n = Fbm2(x / 32, y / 32, 5, 8);
    return Rgba{n, Fbm2(x / 32 + 17, y / 32, 5, 8), Fbm2(x / 32, y / 32 + 29, 5, 8), 1};
  });
  return {c};
}

std::vector<Canvas> FireAlpha() {
  Canvas c(256, 256);
  c.FillAll([](float x, float y) {  // teardrop flame: wide at the bottom, tapering up
    // half is the flame's half width as a fraction of the canvas. It grows to about 0.40 at v =
    // 0.8, then the clamped term pinches it back to 0.08 at the bottom edge.
    const float v = y / 256, half = 0.08f + 0.38f * std::pow(v, 0.8f) * std::clamp((1 - v) * 5, 0.0f, 1.0f);
    const float u = std::abs(x / 256 - 0.5f);
    // The side edge softens over 0.12 of the width, and the top third fades in from nothing.
    const float a = std::clamp((half - u) / 0.12f, 0.0f, 1.0f) * std::clamp(v * 3, 0.0f, 1.0f);
    return Rgba{a, a, a, a};
  });
  return {c};
}

// Stormy dusk sky; faces follow the cube-map convention for a direction (x, y, z).
std::vector<Canvas> Sky() {
  constexpr int kSize = 512;
  std::vector<Canvas> faces;
  for (int face = 0; face < 6; ++face) {
    Canvas c(kSize, kSize);
    c.FillAll([face](float px, float py) {
      const float a = 2 * px / kSize - 1, b = 2 * py / kSize - 1;
      float x = 0, y = 0, z = 0;
      // a and b run from -1 to 1 across a face, and the signs make neighbours meet: face 4 at a =
      // 1 and face 0 at a = -1 both give (1, -b, 1). Flipping one sign would open a visible seam.
      switch (face) {
        case 0: x = 1; y = -b; z = -a; break;
        case 1: x = -1; y = -b; z = a; break;
        case 2: x = a; y = 1; z = b; break;
        case 3: x = a; y = -1; z = -b; break;
        case 4: x = a; y = -b; z = 1; break;
        default: x = -a; y = -b; z = -1; break;
      }
      // With unit length, the colour depends only on direction and not on the face, which keeps
      // shading continuous across the cube's edges.
      const float len = std::sqrt(x * x + y * y + z * z);
      x /= len, y /= len, z /= len;
      const float height = std::clamp(y, -1.0f, 1.0f);
      // Both branches start from the same colour at height 0, so the horizon shows no step.
      Rgba sky = height > 0 ? Mix(Hex(0x4b3a52), Hex(0x0d1426), std::sqrt(height)) : Mix(Hex(0x4b3a52), Hex(0x1a1418), -height);
      const float glow = std::max(0.0f, x * 0.8f + z * 0.6f);  // low sun behind the clouds
      // The sun's direction (0.8, 0, 0.6) has length 1, so glow peaks at 1. The height term
      // confines it to within a third of the horizon.
      sky = Mix(sky, Hex(0xff7a3a), std::pow(glow, 6.0f) * std::clamp(1 - std::abs(height) * 3, 0.0f, 1.0f) * 0.8f);
      const float clouds = Fbm3(x * 3, y * 6, z * 3, 5);
      // Cover starts at noise 0.45 and is full near 0.78. The height term removes clouds below
      // -0.15 and allows them fully from 0.1 up.
      const float cover = std::clamp((clouds - 0.45f) * 3, 0.0f, 1.0f) * std::clamp(height * 4 + 0.6f, 0.0f, 1.0f);
      return Mix(sky, Mix(Hex(0x2a2630), Hex(0x6a5a66), clouds), cover * 0.85f);
    });
    faces.push_back(std::move(c));
  }
  return faces;
}

}  // namespace

// Sky is the one painter here that returns six canvases, in the face order of its switch, which
// the Cube shape goes with; the others return one. Web serves two entries with different strand
// widths and alphas.
std::vector<TextureRecipe> WorldTextureRecipes() {
  constexpr TextureShape mips = TextureShape::FlatWithMips;
  return {
      {"Assets/SmokeyBoi.dds", mips, Smoke},
      {"Assets/SuperSnowflake.dds", mips, SnowflakeSprite},
      {"Assets/BlankBullet.dds", mips, Flash},
      {"Assets/SuperHit.dds", mips, Spark},
      {"Assets/Rain.dds", mips, RainDrop},
      {"Assets/Poison.dds", mips, Poison},
      {"Assets/BetterWeb.dds", mips, [] { return Web(2.2f, 0.95f); }},
      {"Assets/Webbed.dds", mips, [] { return Web(3.5f, 0.85f); }},
      {"Assets/FireColor.dds", mips, FireColor},
      {"Assets/FireNoise.dds", mips, FireNoise},
      {"Assets/FireAlpha.dds", mips, FireAlpha},
      {"NewSkyBox.dds", TextureShape::Cube, Sky},
  };
}
