// Head-up display: reticles, hit arrows, the reloading spinner, status and
// buff icons, the weapon pictures, the HUD frame and the low-health overlay.
#include <cmath>
#include <numbers>

#include "asset_shapes.h"
#include "asset_textures.h"

namespace {

using namespace palette;

// Common look of the HUD marks; callers override single fields afterwards. The dark outline keeps
// a light mark readable over a bright scene.
Style Glyph(Rgba color, float outline = 2) {
  Style s;
  s.fill = Solid(color);
  s.outline = Hex(0x000000, 0.85f);
  s.outlineWidth = outline;
  s.bevel = 2;
  return s;
}

std::vector<Canvas> PistolReticle() {
  return OneShape(
      64, 64,
      [](float x, float y) {
        // Distances are negative inside a shape, so min joins shapes and max, as in Reloading,
        // cuts one by another.
        float d = sdf::Circle(x, y, 32, 32, 2.5f);
        // Four bars from 9 to 22 pixels off the centre, leaving a gap around the dot.
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          d = std::min(d, sdf::Capsule(x, y, 32 + dx * 9.0f, 32 + dy * 9.0f, 32 + dx * 22.0f, 32 + dy * 22.0f, 1.6f));
        return d;
      },
      Glyph(Hex(0xffffff)));
}

std::vector<Canvas> SmgReticle() {
  return OneShape(
      80, 80,
      [](float x, float y) {
        return std::min(sdf::Ring(sdf::Circle(x, y, 40, 40, 24), 2.5f), sdf::Circle(x, y, 40, 40, 2.5f));
      },
      Glyph(Hex(0xffffff)));
}

std::vector<Canvas> RifleReticle() {
  return OneShape(
      96, 96,
      [](float x, float y) {
        float d = sdf::Circle(x, y, 48, 48, 2);
        for (const float s : {-1.0f, 1.0f}) {  // brackets left and right, chevron below
          d = std::min(d, sdf::Capsule(x, y, 48 + s * 30, 30, 48 + s * 30, 66, 1.6f));
          d = std::min(d, sdf::Capsule(x, y, 48 + s * 30, 30, 48 + s * 22, 30, 1.6f));
          d = std::min(d, sdf::Capsule(x, y, 48 + s * 30, 66, 48 + s * 22, 66, 1.6f));
          d = std::min(d, sdf::Capsule(x, y, 48, 58, 48 + s * 8, 66, 1.6f));
        }
        return d;
      },
      Glyph(Hex(0xffffff)));
}

std::vector<Canvas> Reloading() {
  return OneShape(
      72, 72,
      [](float x, float y) {
        const float angle = std::atan2(y - 36, x - 36);
        // Adding a full turn makes the angle positive, and the remainder by half a turn folds the
        // two halves together, so one test cuts two opposite gaps.
        const float gap = std::abs(std::fmod(angle + 2 * std::numbers::pi_v<float>, std::numbers::pi_v<float>) - 0.3f);
        const float ring = sdf::Ring(sdf::Circle(x, y, 36, 36, 24), 6);
        // The second term is positive, so outside, for folded angles from 0 to 0.65: each half of
        // the ring loses its first 37 degrees. It is in radians, not pixels, so it works as a mask
        // and not as a true distance.
        float d = std::max(ring, 0.35f - gap) ;
        for (const float s : {-1.0f, 1.0f}) {  // arrow heads at the ends of both arcs
          const float tipX = 36 + s * 24, tipY = 36 + s * 8;
          // The heads start at angles 0 and 180 degrees, where the arcs end, and both point
          // clockwise, the right one down and the left one up.
          d = std::min(d, sdf::Polygon(x, y, {{tipX - 10, tipY - s * 8}, {tipX + 10, tipY - s * 8}, {tipX, tipY + s * 6}}));
        }
        return d;
      },
      Glyph(kOrange, 2.5f));
}

// Red chevron pointing in the direction (dx, dy).
std::vector<Canvas> Arrow(float dx, float dy) {
  Canvas c(96, 96);
  Style s = Glyph(kRed, 3);
  s.fill = RadialGradient(48 + dx * 20, 48 + dy * 20, 50, Hex(0xff7a6a), Hex(0x9c0f0a));
  s.glow = 10;
  s.outline = Hex(0xff2a1a, 0.8f);
  // u runs along the arrow and v across it. With (0, -1) the tip (30, 0) lands at (48, 18), above
  // the centre as y grows downwards. (dx, dy) must have length 1, or the chevron changes size.
  const auto rotate = [=](float u, float v) { return sdf::Point{48 + u * dx - v * dy, 48 + u * dy + v * dx}; };
  const std::vector<sdf::Point> chevron = {rotate(30, 0), rotate(-6, 34), rotate(-18, 22), rotate(6, 0),
                                           rotate(-18, -22), rotate(-6, -34)};
  c.DrawShape([&](float x, float y) { return sdf::Polygon(x, y, chevron); }, s);
  return {c};
}

std::vector<Canvas> HealthIcon() {
  Canvas c(42, 42);
  DrawIconDisc(c, kGreen);
  Style cross = Glyph(Hex(0xf2fff2), 1.5f);
  c.DrawShape(
      [](float x, float y) {
        // Two bars of half size 12 by 4 and 4 by 12 make a plus 24 pixels across.
        return std::min(sdf::RoundBox(x, y, 21, 21, 12, 4, 1.5f), sdf::RoundBox(x, y, 21, 21, 4, 12, 1.5f));
      },
      cross);
  return {c};
}

// The HUD stretches this picture over 84 x 84 pixels whose bottom edge
// lies below the screen and whose right part the "Enemies Left" text
// covers: the icon fills only the top-left 56 x 56 of it.
std::vector<Canvas> EnemyIcon() {
  constexpr int kIcon = 56;
  // k is 2/3, so the head centred at (42, 44) is drawn at (28, 29.3).
  constexpr float k = kIcon / 84.0f;  // the art below is laid out for 84 pixels
  Canvas icon(kIcon, kIcon);
  DrawIconDisc(icon, kRed);
  Style head = Glyph(Hex(0xc9d3dc), 2 * k);
  head.fill = VerticalGradient(14 * k, Hex(0xe2e9ef), 68 * k, kSteelLight);
  icon.DrawShape([=](float x, float y) { return RobotHead(x, y, 42 * k, 44 * k, k); }, head);
  Style eyes = Glyph(kRed, 1);
  eyes.glow = 4 * k;
  // A black outline would part the eyes from their glow.
  eyes.outline = kRed;
  icon.DrawShape(
      [=](float x, float y) {
        return std::min(sdf::Circle(x, y, 32 * k, 46 * k, 5 * k), sdf::Circle(x, y, 52 * k, 46 * k, 5 * k));
      },
      eyes);
  Canvas c(84, 84);
  c.Stamp(icon, 0, 2);
  return {c};
}

std::vector<Canvas> DamageBuff() {
  Canvas c(50, 50);
  DrawIconDisc(c, kOrange);
  Style bolt = Glyph(kGold, 1.5f);
  bolt.fill = VerticalGradient(8, Hex(0xfff2a0), 44, kOrange);
  // The points run in order round the outline; out of order, the edges could cross.
  const std::vector<sdf::Point> shape = {{29, 6}, {13, 28}, {23, 28}, {19, 44}, {37, 20}, {27, 20}};
  c.DrawShape([&](float x, float y) { return sdf::Polygon(x, y, shape); }, bolt);
  return {c};
}

std::vector<Canvas> InfiniteAmmo() {
  Canvas c(50, 50);
  DrawIconDisc(c, kGold);
  Style loop = Glyph(kGold, 1.5f);
  loop.fill = VerticalGradient(14, Hex(0xfff0b0), 36, kOrange);
  c.DrawShape(
      [](float x, float y) {
        // The centres are 16 pixels apart and the radii add up to 14, so the width of the bands
        // has to bridge 2 pixels for the loops to join.
        return std::min(sdf::Ring(sdf::Circle(x, y, 17, 25, 7), 4.5f), sdf::Ring(sdf::Circle(x, y, 33, 25, 7), 4.5f));
      },
      loop);
  return {c};
}

std::vector<Canvas> FrozenIcon() {
  Canvas c(50, 50);
  DrawIconDisc(c, kIce);
  c.DrawShape([](float x, float y) { return Snowflake(x, y, 25, 25, 17); }, Glyph(kIce, 1.2f));
  return {c};
}

std::vector<Canvas> FreezeDuration() {
  Canvas c(50, 50);
  DrawIconDisc(c, kIce);
  c.DrawShape([](float x, float y) { return sdf::Ring(sdf::Circle(x, y, 25, 25, 15), 3); }, Glyph(kIce, 1.2f));
  c.DrawShape([](float x, float y) { return sdf::Capsule(x, y, 25, 25, 25, 14, 2); }, Glyph(kIce, 1.2f));
  return {c};
}

// The HUD draws this picture at 150 x 150 with the decoy key's letter (black,
// 24 pixels) over its bottom-left corner: the figure's disc sits up and to
// the right, clear of the letter, and a light key cap lies under it.
std::vector<Canvas> DecoyIcon() {
  constexpr float kCx = 82, kCy = 66, kScale = 0.75f;  // the figure is laid out for a disc at (75, 75)
  // Maps a canvas pixel back into the figure's layout: (82, 66) gives (75, 75).
  const auto at = [=](float x, float y) { return sdf::Point{(x - kCx) / kScale + 75, (y - kCy) / kScale + 75}; };
  Canvas disc(116, 116);
  DrawIconDisc(disc, kCyan);
  Canvas c(150, 150);
  c.Stamp(disc, static_cast<int>(kCx) - 58, static_cast<int>(kCy) - 58);
  Style holo = Glyph(Hex(0x9ff3ff), 2.5f);
  // The colour follows the layout's y, so it moves and scales with the figure.
  holo.fill = [=](float x, float y) { return Mix(Hex(0xbff8ff), Hex(0x1f9ad0), at(x, y).y / 150); };
  holo.glow = 6;
  holo.outline = Hex(0x37d6ff, 0.9f);
  c.DrawShape(
      [=](float x, float y) {  // standing figure: head, torso, legs
        const sdf::Point p = at(x, y);
        float d = sdf::Circle(p.x, p.y, 75, 40, 13);
        d = std::min(d, sdf::RoundBox(p.x, p.y, 75, 78, 20, 22, 8));
        d = std::min(d, sdf::Capsule(p.x, p.y, 66, 100, 62, 124, 6));
        d = std::min(d, sdf::Capsule(p.x, p.y, 84, 100, 88, 124, 6));
        // The distance was measured in layout units; scaling it back to pixels keeps the outline
        // and glow at their set widths. Without it the 2.5-pixel outline would come out at about
        // 1.9.
        return d * kScale;
      },
      holo);
  Style scan;
  scan.fill = Solid(Hex(0x0a0d12, 0.35f));
  // Thirteen scan lines, 8 layout units or 6 pixels apart; they are wider than the figure and so
  // also darken the disc beside it.
  for (int row = 28; row < 130; row += 8)
    c.DrawShape([=](float x, float y) { return sdf::RoundBox(x, y, kCx, kCy + (row - 75) * kScale, 30, 0.75f, 0); }, scan);
  Style cap;
  cap.fill = VerticalGradient(112, Hex(0xf2f5f8), 148, Hex(0xaeb8c2));
  cap.outline = kInk;
  cap.outlineWidth = 2;
  cap.bevel = 2;
  c.DrawShape([](float x, float y) { return sdf::RoundBox(x, y, 17, 131, 15, 16, 4); }, cap);
  return {c};
}

// Weapon silhouettes from a few boxes: body, barrel, grip, magazine, stock.
struct GunParts {
  // x positions for a picture 65 pixels high, with the muzzle to the right. A magX or stockX0 of 0
  // leaves that part out, as for the pistol.
  float bodyX0, bodyX1, barrelX1, gripX, magX, stockX0;
  bool scope;
};

std::vector<Canvas> Gun(int width, int height, GunParts p) {
  Canvas c(width, height);
  // The rifle's 100-pixel height gives s = 1.54, so its 200 pixels span 130 layout units and the
  // barrel ending at 128 just fits.
  const float s = height / 65.0f;  // parts are laid out for a 65-pixel-high picture
  Style metal;
  metal.fill = VerticalGradient(8 * s, Hex(0xdfe6ec), 50 * s, Hex(0x56636f));
  metal.outline = kInk;
  metal.outlineWidth = 2.5f;
  metal.bevel = 3;
  metal.shadow = Hex(0x000000, 0.5f);
  metal.shadowBlur = 3;
  metal.shadowX = 2;
  metal.shadowY = 3;
  c.DrawShape(
      [=](float x, float y) {
        // Shapes are measured in layout units and d * s turns the result back into pixels, so
        // outline and bevel stay equally wide on the larger picture.
        const float sx = x / s, sy = y / s;
        float d = sdf::RoundBox(sx, sy, (p.bodyX0 + p.bodyX1) / 2, 20, (p.bodyX1 - p.bodyX0) / 2, 9, 3);
        d = std::min(d, sdf::RoundBox(sx, sy, (p.bodyX1 + p.barrelX1) / 2, 17, (p.barrelX1 - p.bodyX1) / 2, 4, 1.5f));
        // Grip and magazine start at y = 26 and 27, above the body's lower edge at 29, so the
        // union shows no seam.
        d = std::min(d, sdf::Polygon(sx, sy, {{p.gripX - 9, 26}, {p.gripX + 7, 26}, {p.gripX + 2, 56}, {p.gripX - 15, 56}}));
        if (p.magX > 0) d = std::min(d, sdf::Polygon(sx, sy, {{p.magX - 6, 27}, {p.magX + 6, 27}, {p.magX + 10, 52}, {p.magX - 2, 52}}));
        if (p.stockX0 > 0) d = std::min(d, sdf::Polygon(sx, sy, {{p.bodyX0 + 2, 13}, {p.bodyX0 + 2, 29}, {p.stockX0, 40}, {p.stockX0, 16}}));
        if (p.scope) d = std::min(d, sdf::RoundBox(sx, sy, (p.bodyX0 + p.bodyX1) / 2 + 6, 7, 22, 4, 2));
        return d * s;
      },
      metal);
  Style trim;
  trim.fill = Solid(kCyan);
  c.DrawShape(
      [=](float x, float y) {
        // Stops 6 units short of both body ends: 46 to 104 for the pistol.
        return sdf::RoundBox(x / s, y / s, (p.bodyX0 + p.bodyX1) / 2, 20, (p.bodyX1 - p.bodyX0) / 2 - 6, 1.3f, 1) * s;
      },
      trim);
  return {c};
}

std::vector<Canvas> HudFrame() {
  Canvas c(1920, 1080);
  // The numbers after the colours follow the field order of PlateLook: chamfer, bevel, accent
  // inset, accent width, glow.
  const PlateLook panel{Hex(0x22303e, 0.78f), Hex(0x0c1118, 0.85f), Hex(0x000000, 0.8f), Hex(0x37d6ff, 0.7f), 18, 4,
                        7, 2, 0};
  DrawPlate(c, 1480, 925, 1915, 1075, panel);  // weapon, health, ammunition
  DrawPlate(c, 5, 880, 380, 1075, panel);      // gold, points, round
  DrawPlate(c, 720, 1005, 1180, 1075, panel);  // enemies left
  // Starts above the canvas, so the top edge and the upper 18-pixel chamfers are cut off and the
  // panel hangs from the screen's edge.
  DrawPlate(c, 820, -20, 1100, 34, panel);     // total time
  return {c};
}

std::vector<Canvas> LowHealth() {
  Canvas c(960, 540);
  c.FillAll([](float x, float y) {
    const float u = (x - 480) / 480, v = (y - 270) / 270;
    // Clear within 0.55 of the centre and full from 1.15 on. The middle of the top edge gives
    // 0.75, the middle of a side about 0.57, as u counts for less; corners reach 1.
    const float edge = std::clamp((std::sqrt(u * u * 0.8f + v * v) - 0.55f) / 0.6f, 0.0f, 1.0f);
    const float veins = 0.75f + 0.25f * Fbm2(x / 40, y / 40, 4);
    // Squaring the edge value makes the red set in gently: 0.57 becomes 0.33.
    return Rgba{0.75f, 0.02f, 0.02f, edge * edge * veins * 0.85f};
  });
  return {c};
}

}  // namespace

// Painters without parameters are listed directly; lambdas bind an arrow's direction or a gun's
// size and parts.
std::vector<TextureRecipe> HudTextureRecipes() {
  constexpr TextureShape flat = TextureShape::Flat;
  return {
      {"DrawingStuff/Crosshair.dds", flat, PistolReticle},
      {"DrawingStuff/Reticle4.dds", flat, SmgReticle},
      {"DrawingStuff/Reticle5.dds", flat, RifleReticle},
      {"DrawingStuff/Reloading.dds", flat, Reloading},
      {"DrawingStuff/PNG_JPG/Arrow_Up.dds", flat, [] { return Arrow(0, -1); }},
      {"DrawingStuff/PNG_JPG/Arrow_Down.dds", flat, [] { return Arrow(0, 1); }},
      {"DrawingStuff/PNG_JPG/Arrow_Left.dds", flat, [] { return Arrow(-1, 0); }},
      {"DrawingStuff/PNG_JPG/Arrow_Right.dds", flat, [] { return Arrow(1, 0); }},
      {"DrawingStuff/EnemyUI.dds", flat, EnemyIcon},
      {"DrawingStuff/HealthUI.dds", flat, HealthIcon},
      {"DrawingStuff/Buffs/DamageBuff.dds", flat, DamageBuff},
      {"DrawingStuff/Buffs/InfiniteAmmo.dds", flat, InfiniteAmmo},
      {"DrawingStuff/Buffs/frozenImage.dds", flat, FrozenIcon},
      {"DrawingStuff/freezeduration.dds", flat, FreezeDuration},
      {"DrawingStuff/Buffs/Decoy.dds", flat, DecoyIcon},
      {"DrawingStuff/Styled-Pistol.dds", flat, [] { return Gun(165, 65, {40, 110, 150, 60, 0, 0, false}); }},
      {"DrawingStuff/Styled-SMG.dds", flat, [] { return Gun(165, 65, {22, 105, 155, 50, 80, 6, false}); }},
      {"DrawingStuff/Styled-Rifle.dds", flat, [] { return Gun(200, 100, {40, 100, 128, 60, 82, 8, true}); }},
      {"DrawingStuff/PlayerBackGround.dds", flat, HudFrame},
      {"DrawingStuff/LowHealth.dds", flat, LowHealth},
  };
}
