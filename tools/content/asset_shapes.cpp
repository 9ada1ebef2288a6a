/*
 * Builds compound distance functions from simple ones and draws common interface pieces with them.
 * Taking the max of two distances intersects shapes and the min joins them, so results stay
 * negative inside but are not exact distances everywhere. The drawing routines wrap such a
 * function in a lambda, pair it with a style and leave the per-pixel work to DrawShape.
 */
#include "asset_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float ChamferedBox(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float chamfer) {
  const float qx = std::abs(x - cx), qy = std::abs(y - cy);
  const float box = std::max(qx - halfWidth, qy - halfHeight);
  // Measures the distance to the 45-degree corner cut; 0.7071 is 1 / sqrt(2). With half sizes of
  // 10 and a chamfer of 4, the cut meets the top edge at qx = 6, 4 pixels before the corner.
  const float cut = (qx + qy - (halfWidth + halfHeight - chamfer)) * 0.7071f;
  return std::max(box, cut);
}

float Gear(float x, float y, float cx, float cy, float radius, float toothDepth, int teeth, float hole) {
  const float dx = x - cx, dy = y - cy;
  const float angle = std::atan2(dy, dx);
  // One cosine period makes one tooth, and a whole number of teeth keeps the outline continuous
  // where atan2 jumps from pi to -pi.
  const float wave = std::clamp(std::cos(angle * teeth) * 2.2f, -1.0f, 1.0f);  // flat-topped teeth
  const float outer = std::hypot(dx, dy) - (radius + toothDepth * 0.5f * (1 + wave));
  const float inner = hole - std::hypot(dx, dy);
  // The rim runs from radius in the gaps to radius + toothDepth on the teeth. Radial distance
  // overstates the true distance beside steep flanks, hence the 0.8.
  return std::max(outer * 0.8f, inner);
}

void DrawPlate(Canvas& canvas, float x0, float y0, float x1, float y1, const PlateLook& look) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
  Style body;
  body.fill = VerticalGradient(y0, look.top, y1, look.bottom);
  body.bevel = look.bevel;
  body.outline = look.outline;
  body.outlineWidth = 2;
  body.glow = look.glow;
  // The outline is 2 wide and centred on the edge, so it reaches 1 pixel outwards; the 1.5 inset
  // keeps it within the bounds with half a pixel to spare.
  canvas.DrawShape([=](float x, float y) { return ChamferedBox(x, y, cx, cy, hw - 1.5f, hh - 1.5f, look.chamfer); },
                   body, {x0, y0, x1, y1});
  if (look.accentWidth <= 0) return;
  Style accent;
  accent.fill = Solid(look.accent);
  const float inset = look.accentInset;
  canvas.DrawShape(
      [=](float x, float y) {
        return sdf::Ring(ChamferedBox(x, y, cx, cy, hw - inset, hh - inset, look.chamfer * 0.7f), look.accentWidth);
      },
      accent, {x0, y0, x1, y1});
}

void DrawIconDisc(Canvas& canvas, Rgba rim) {
  // Centre and radius come from the width alone, so the canvas should be square.
  const float c = canvas.Width() / 2.0f, r = c - 1.5f;
  Style disc;
  disc.fill = RadialGradient(c * 0.8f, c * 0.7f, r * 1.2f, palette::kSteel, palette::kInk);
  disc.outline = rim;
  disc.outlineWidth = std::max(1.5f, r * 0.08f);
  disc.bevel = r * 0.15f;
  canvas.DrawShape([=](float x, float y) { return sdf::Circle(x, y, c, c, r - disc.outlineWidth * 0.5f); }, disc);
}

// At s = 1 the head reaches from 37 above cy, the top of the antenna ball, to 26 below it.
float RobotHead(float x, float y, float cx, float cy, float s) {
  const float skull = sdf::RoundBox(x, y, cx, cy + 4 * s, 26 * s, 22 * s, 9 * s);
  const float antenna = std::min(sdf::Capsule(x, y, cx, cy - 18 * s, cx, cy - 30 * s, 2.5f * s),
                                 sdf::Circle(x, y, cx, cy - 32 * s, 5 * s));
  return std::min(skull, antenna);
}

float Snowflake(float x, float y, float cx, float cy, float r) {
  float d = 1e9f;
  for (int arm = 0; arm < 6; ++arm) {
    const float a = arm * std::numbers::pi_v<float> / 3;
    const float ux = std::cos(a), uy = std::sin(a);
    d = std::min(d, sdf::Capsule(x, y, cx, cy, cx + ux * r, cy + uy * r, r * 0.07f));
    for (const float side : {-1.0f, 1.0f}) {  // two twigs per arm
      const float bx = cx + ux * r * 0.55f, by = cy + uy * r * 0.55f;
      const float ta = a + side * 0.7f;
      // Twig tips end about 0.82 r along the arm (0.55 + 0.35 * cos 0.7), short of its end.
      d = std::min(d, sdf::Capsule(x, y, bx, by, bx + std::cos(ta) * r * 0.35f, by + std::sin(ta) * r * 0.35f,
                                   r * 0.06f));
    }
  }
  return d;
}

std::vector<Canvas> OneShape(int width, int height, const Distance& distance, const Style& style) {
  Canvas canvas(width, height);
  canvas.DrawShape(distance, style);
  return {canvas};
}
