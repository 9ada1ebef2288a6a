// Full-screen pages (menu, panel screen, game over), the two splash logos and
// the glossary's pictures of the four enemy groups.
#include <cmath>
#include <numbers>

#include "asset_font_files.h"
#include "asset_shapes.h"
#include "asset_textures.h"
#include "asset_typeface.h"

namespace {

using namespace palette;
// The page painters place things at absolute pixel positions, such as x = 960 for the middle, with
// y growing downward. Changing this size rescales the vignette and the page-high gradients, but
// leaves gears, frames and lettering where they are.
constexpr int kWidth = 1920, kHeight = 1080;

// Works on offsets from the page centre as fractions of its width and height, so the shade is an
// ellipse on a wide page. The centre gives 1, the middle of a side 1 - 0.25 * 1.6 = 0.6 and a
// corner 1 - 0.5 * 1.6 = 0.2. The painters blend this with a constant so that corners never go
// black.
float Vignette(float x, float y) {
  const float u = x / kWidth - 0.5f, v = y / kHeight - 0.5f;
  return 1 - std::min(1.0f, (u * u + v * v) * 1.6f);
}

// Cells are size pixels high, and odd rows slide by half a cell so that neighbouring rows
// interlock. fx and fy run from -0.5 to 0.5 inside a cell. The result is in pixels: 0 on an edge
// and size / 2 at a cell centre, so 23 for a size of 46.
float HexGrid(float x, float y, float size) {  // distance to the edges of a hexagon tiling
  const float qx = x / (size * 1.7320508f), qy = y / size;
  const float row = std::floor(qy), shift = std::fmod(row, 2.0f) * 0.5f;
  const float fx = qx + shift - std::floor(qx + shift) - 0.5f, fy = qy - row - 0.5f;
  return std::abs(std::max(std::abs(fx) * 1.7320508f * 0.5f + std::abs(fy) * 0.5f, std::abs(fy)) - 0.5f) * size;
}

std::vector<Canvas> MenuBackground() {
  Canvas c(kWidth, kHeight);
  c.FillAll([](float x, float y) {
    const float haze = Fbm2(x / 260, y / 260, 4);
    Rgba base = Mix(Hex(0x16202c), Hex(0x06080c), y / kHeight);
    base = Mix(base, Hex(0x2a3a4c), haze * 0.45f);
    // A line is full strength on the edge itself and gone 1.5 pixels away; at 0.75 pixels it has
    // half of the 0.22 maximum. The mix that follows fades it further, down to nothing at the foot
    // of the page.
    const float grid = std::max(0.0f, 1 - HexGrid(x, y, 46) / 1.5f) * 0.22f;
    base = Mix(base, kCyan, grid * (1 - y / kHeight));
    // The strength peaks at 0.18 on y = 640 and falls to about 0.066 at 90 pixels above or below.
    const float band = std::exp(-std::pow((y - 640) / 90.0f, 2.0f)) * 0.18f;  // light strip behind the buttons
    base = Mix(base, Hex(0x3a79a0), band);
    return Scaled(base, 0.35f + 0.65f * Vignette(x, y));
  });
  Style gear;
  // The gradient runs in page coordinates, not per gear, so one style serves all three and a gear
  // lower on the page comes out darker. The 0.8 alpha lets the haze and grid show through.
  gear.fill = VerticalGradient(200, Hex(0x2d3a48, 0.8f), 1000, Hex(0x10161d, 0.8f));
  gear.bevel = 14;
  gear.outline = Hex(0x000000, 0.6f);
  gear.outlineWidth = 4;
  // The first entry fixes the tuple type for the list, so its centre and radius must stay floats
  // and its tooth count an int. The box passed with each gear reaches 1.3 r from the centre and
  // runs off the page: the second ends at 1020 + 221 = 1241, below the 1080 rows. DrawShape has to
  // keep accepting such boxes.
  for (const auto& [gx, gy, r, teeth] : {std::tuple{1620.0f, 760.0f, 300.0f, 16}, {1250.0f, 1020.0f, 170.0f, 11},
                                         {180.0f, 960.0f, 220.0f, 13}})
    c.DrawShape([=](float x, float y) { return Gear(x, y, gx, gy, r, r * 0.14f, teeth, r * 0.35f); }, gear,
                {gx - r * 1.3f, gy - r * 1.3f, gx + r * 1.3f, gy + r * 1.3f});
  return {c};
}

std::vector<Canvas> PanelScreen() {
  Canvas c(kWidth, kHeight);
  c.FillAll([](float x, float y) {
    Rgba base = Mix(Hex(0x0f1a26), Hex(0x070b10), y / kHeight);
    // Both values are 30 on a multiple of 60 and 0 midway between two, so only the last 1.5 pixels
    // on either side of a multiple pass the 28.5 threshold. At x = 59.25, gx is 29.25 and the line
    // has half strength.
    const float gx = std::abs(std::fmod(x, 60.0f) - 30), gy = std::abs(std::fmod(y, 60.0f) - 30);
    const float grid = std::max(0.0f, std::max(gx, gy) - 28.5f) / 1.5f;
    base = Mix(base, Hex(0x1d4a66), grid * 0.5f);
    // One wave spans four rows and stays between 0.84 and 1, which darkens the page in fine
    // horizontal lines.
    const float scan = 0.92f + 0.08f * std::sin(y * std::numbers::pi_v<float> / 2);
    return Scaled(base, scan * (0.55f + 0.45f * Vignette(x, y)));
  });
  // The frame runs below the pages' titles (written from the top edge down
  // to about y = 120) and above the Back button (from y = 1020 down).
  constexpr float kTop = 123, kBottom = 1000;
  // Both face colours have zero alpha, so the plate adds only its border and the grid stays
  // visible inside it.
  DrawPlate(c, 24, kTop, kWidth - 24, kBottom,
            {Hex(0x000000, 0), Hex(0x000000, 0), Hex(0x5c6f82), kCyan, 40, 0, 8, 3, 0});
  Style bracket;
  bracket.fill = Solid(kOrange);
  bracket.glow = 6;
  bracket.outline = Hex(0xff8a1f, 0.5f);
  // The signs pick a corner and also point the bracket's arms inward. With both positive the
  // corner is (40, 139): the horizontal arm is centred at x = 70 and covers 38 to 102, the
  // vertical one is centred at y = 169 and covers 137 to 201.
  for (const float sx : {1.0f, -1.0f})
    for (const float sy : {1.0f, -1.0f}) {
      const float cx = sx > 0 ? 40.0f : kWidth - 40.0f, cy = sy > 0 ? kTop + 16 : kBottom - 16;
      c.DrawShape(
          [=](float x, float y) {
            // The smaller of two distances is the distance to the joined shape, so outline and
            // glow follow the bracket as a whole and do not cut across where the arms meet.
            return std::min(sdf::RoundBox(x, y, cx + sx * 30, cy, 32, 3, 1), sdf::RoundBox(x, y, cx, cy + sy * 30, 3, 32, 1));
          },
          bracket, {cx - 80, cy - 80, cx + 80, cy + 80});
    }
  return {c};
}

std::vector<Canvas> GameOverBackground() {
  Canvas c(kWidth, kHeight);
  c.FillAll([](float x, float y) {
    const float smoke = Fbm2(x / 180, y / 180, 5);
    // The red glow is centred above the middle of the page and reaches its darkest at 1100 pixels.
    // The lower corners are about 1188 away, so the clamp is needed there.
    Rgba base = Mix(Hex(0x3a0707), Hex(0x070202), std::min(1.0f, std::hypot(x - 960, y - 380) / 1100));
    base = Mix(base, Hex(0x1a0d0a), smoke * 0.6f);
    // The bands are the top 40 rows and the last 120. x + y is constant along a diagonal, so the
    // stripes slant, with 40 pixels on and 40 off along a row. The partial mix keeps the smoke
    // visible through the paint.
    const bool band = y > 960 || y < 40;
    if (band && std::fmod(x + y, 80.0f) < 40) base = Mix(base, Hex(0xd9a400), 0.55f);  // hazard stripes
    return Scaled(base, 0.5f + 0.5f * Vignette(x, y));
  });
  return {c};
}

// y0 and y1 are page positions and should bracket the shape being filled, or only part of the
// gradient shows on it. glowColor also colours the outline, so it matters even when glow is 0, as
// for the title word.
Style Metal(Rgba top, Rgba bottom, float y0, float y1, Rgba glowColor, float glow) {
  Style s;
  s.fill = VerticalGradient(y0, top, y1, bottom);
  s.bevel = 6;
  s.outline = glowColor;
  s.outlineWidth = 3;
  s.glow = glow;
  s.shadow = Hex(0x000000, 0.7f);
  s.shadowBlur = 8;
  s.shadowY = 10;
  return s;
}

std::vector<Canvas> StudioLogo() {
  Canvas c(kWidth, kHeight, Hex(0x050608));
  // Later shapes paint over earlier ones: the gear goes first, then the glowing ring on the same
  // centre, (960, 420).
  c.DrawShape([](float x, float y) { return Gear(x, y, 960, 420, 190, 44, 12, 70); },
              Metal(Hex(0xb9c6d2), Hex(0x3b4754), 200, 650, Hex(0x0a0d12), 0), {700, 160, 1220, 680});
  Style core;
  core.fill = RadialGradient(940, 400, 70, Hex(0xffd080), kOrange);
  core.glow = 30;
  core.outline = kOrange;
  c.DrawShape([](float x, float y) { return sdf::Ring(sdf::Circle(x, y, 960, 420, 52), 16); }, core);
  DrawCentredText(c, kDisplayFontFile, 150, 18, "GEARWRACK", 960, 790,
                  Metal(Hex(0xffffff), Hex(0x8fa3b5), 720, 860, Hex(0x37d6ff, 0.9f), 14));
  Style small;
  small.fill = Solid(Hex(0x8fa3b5));
  DrawCentredText(c, kDisplayFontFile, 40, 22, "GAMES", 960, 910, small);
  return {c};
}

std::vector<Canvas> TitleLogo() {
  Canvas c(kWidth, kHeight);
  c.FillAll(RadialGradient(960, 500, 1100, Hex(0x1c2733), Hex(0x030405)));
  Style eye;  // a robot's visor glowing behind the word
  eye.fill = VerticalGradient(330, Hex(0xff8070), 390, Hex(0xa00d08));
  eye.glow = 60;
  eye.outline = Hex(0xff2a1a, 0.8f);
  // The half height equals the corner radius, which rounds the ends into half circles. The bar
  // covers y = 334 to 386, just inside the gradient's 330 to 390. It has to be drawn before the
  // word for the letters to lie over it.
  c.DrawShape([](float x, float y) { return sdf::RoundBox(x, y, 960, 360, 420, 26, 26); }, eye);
  DrawCentredText(c, kHeavyFontFile, 330, 20, "GEARWRACK", 960, 560,
                  Metal(Hex(0xffd27a), Hex(0xb2420c), 420, 700, Hex(0x1a0a04), 0));
  Style tagline;
  tagline.fill = Solid(Hex(0xd8e2ea));
  tagline.shadow = Hex(0x000000, 0.8f);
  tagline.shadowBlur = 3;
  tagline.shadowY = 3;
  DrawCentredText(c, kDisplayFontFile, 46, 14, "SURVIVE THE WAVES", 960, 790, tagline);
  return {c};
}

// Glossary pictures: a framed card with a stylised drawing of the enemy group.
Canvas Card(Rgba accent) {
  // The enemy painters draw on top of this card in its own coordinates. x = 125 is the middle,
  // about which the melee robot, the bomb and the boss are mirrored, and the plate leaves a margin
  // of 2 pixels.
  Canvas c(250, 300);
  DrawPlate(c, 2, 2, 248, 298, {Hex(0x2a3846), Hex(0x0e141b), kInk, accent, 18, 5, 9, 2, 0});
  return c;
}

// The gradient spans nearly the whole card, so parts at the same height get the same shade
// whichever shape they belong to.
Style Body(Rgba light, Rgba dark) {
  Style s;
  s.fill = VerticalGradient(40, light, 280, dark);
  s.outline = kInk;
  s.outlineWidth = 3;
  s.bevel = 5;
  s.shadow = Hex(0x000000, 0.5f);
  s.shadowBlur = 5;
  s.shadowY = 6;
  return s;
}

// The fill is lightened towards white while the outline keeps the plain colour, so an eye looks
// hottest inside.
Style Eyes(Rgba color) {
  Style s;
  s.fill = Solid(Mix(color, Hex(0xffffff), 0.4f));
  s.glow = 7;
  s.outline = color;
  return s;
}

std::vector<Canvas> MeleeEnemy() {
  Canvas c = Card(kRed);
  // Head, torso and limbs are merged into one distance before drawing. Drawn separately, each
  // would get its own outline and shadow, with seams where they overlap.
  c.DrawShape(
      [](float x, float y) {
        float d = RobotHead(x, y, 125, 92, 1.1f);
        d = std::min(d, sdf::RoundBox(x, y, 125, 170, 42, 38, 12));            // torso
        d = std::min(d, sdf::Capsule(x, y, 80, 145, 52, 205, 9));             // arms
        d = std::min(d, sdf::Capsule(x, y, 170, 145, 198, 205, 9));
        d = std::min(d, sdf::Capsule(x, y, 105, 205, 98, 270, 11));           // legs
        d = std::min(d, sdf::Capsule(x, y, 145, 205, 152, 270, 11));
        for (const float s : {-1.0f, 1.0f}) {                                  // pincers
          // hx lands on the end of an arm, 52 or 198, so the prongs must move with the arms. On
          // the right they run from (198, 205) to (186, 228) and (208, 230).
          const float hx = 125 + s * 73;
          d = std::min(d, sdf::Capsule(x, y, hx, 205, hx - s * 12, 228, 5));
          d = std::min(d, sdf::Capsule(x, y, hx, 205, hx + s * 10, 230, 5));
        }
        return d;
      },
      Body(Hex(0xc3ccd4), Hex(0x4b5864)));
  c.DrawShape([](float x, float y) { return std::min(sdf::Circle(x, y, 111, 98, 6), sdf::Circle(x, y, 139, 98, 6)); },
              Eyes(kRed));
  return {c};
}

std::vector<Canvas> BombEnemy() {
  Canvas c = Card(kOrange);
  c.DrawShape(
      [](float x, float y) {
        float d = sdf::Circle(x, y, 125, 165, 70);
        d = std::min(d, sdf::RoundBox(x, y, 125, 92, 18, 12, 3));             // fuse cap
        d = std::min(d, sdf::Capsule(x, y, 95, 225, 85, 272, 10));           // stubby legs
        d = std::min(d, sdf::Capsule(x, y, 155, 225, 165, 272, 10));
        return d;
      },
      Body(Hex(0x59636e), Hex(0x14181d)));
  Style fuse;
  fuse.fill = Solid(Hex(0xc8a165));
  fuse.outline = kInk;
  fuse.outlineWidth = 2;
  // The fuse starts at y = 82, inside the cap that spans 80 to 104, so no gap shows. It ends at
  // (146, 58), where the spark covers its tip.
  c.DrawShape([](float x, float y) { return sdf::Capsule(x, y, 125, 82, 146, 58, 3.5f); }, fuse);
  Style spark = Eyes(kGold);
  spark.glow = 14;
  c.DrawShape([](float x, float y) { return sdf::Circle(x, y, 148, 55, 7); }, spark);
  c.DrawShape([](float x, float y) { return std::min(sdf::Circle(x, y, 103, 155, 9), sdf::Circle(x, y, 147, 155, 9)); },
              Eyes(kOrange));
  return {c};
}

std::vector<Canvas> FlyingEnemies() {
  Canvas c = Card(kGold);
  const struct {
    float x, y, s;
    Rgba eye;
  } drones[] = {{125, 90, 1.0f, kRed}, {70, 200, 0.75f, kGold}, {182, 205, 0.75f, kOrange}};
  for (const auto& drone : drones) {
    // Each offset and radius is multiplied by s, but the drawing box is not. At s = 1 the rotors
    // reach 62 + 4 = 66 of the box's 80 pixels, so a much larger drone would need a larger box.
    const float x0 = drone.x, y0 = drone.y, s = drone.s;
    c.DrawShape(
        [=](float x, float y) {
          float d = sdf::RoundBox(x, y, x0, y0, 46 * s, 18 * s, 16 * s);
          d = std::min(d, sdf::Capsule(x, y, x0 - 62 * s, y0 - 22 * s, x0 - 22 * s, y0 - 22 * s, 4 * s));  // rotors
          d = std::min(d, sdf::Capsule(x, y, x0 + 22 * s, y0 - 22 * s, x0 + 62 * s, y0 - 22 * s, 4 * s));
          d = std::min(d, sdf::Capsule(x, y, x0, y0 + 16 * s, x0, y0 + 34 * s, 5 * s));                      // gun
          return d;
        },
        Body(Hex(0xd3dbe2), Hex(0x55616d)), {x0 - 80, y0 - 50, x0 + 80, y0 + 60});
    c.DrawShape([=](float x, float y) { return sdf::Circle(x, y, x0, y0, 9 * s); }, Eyes(drone.eye));
  }
  return {c};
}

std::vector<Canvas> SpiderBoss() {
  Canvas c = Card(Hex(0x9b4dff));
  c.DrawShape(
      [](float x, float y) {
        float d = sdf::RoundBox(x, y, 125, 140, 62, 36, 30);  // body
        d = std::min(d, sdf::RoundBox(x, y, 125, 188, 34, 22, 14));  // head
        // Hips, knees and feet step down by 16, 34 and 24 per leg, which fans the legs out. On the
        // right, leg 0 goes (165, 125), (217, 80), (237, 190), with its knee raised above the hip;
        // leg 3 goes (165, 173), (229, 182), (219, 262).
        for (int leg = 0; leg < 4; ++leg)
          for (const float s : {-1.0f, 1.0f}) {
            const float hipX = 125 + s * 40, hipY = 125.0f + leg * 16;
            const float kneeX = 125 + s * (92 + leg * 4), kneeY = 80.0f + leg * 34;
            const float footX = 125 + s * (112 - leg * 6), footY = 190.0f + leg * 24;
            d = std::min(d, sdf::Capsule(x, y, hipX, hipY, kneeX, kneeY, 6));
            d = std::min(d, sdf::Capsule(x, y, kneeX, kneeY, footX, footY, 5));
          }
        return d;
      },
      Body(Hex(0x8a96a2), Hex(0x232a31)));
  c.DrawShape(
      [](float x, float y) {
        // Starts larger than any distance on the card, so the first circle always replaces it.
        float d = 1e9f;
        for (const float ex : {105.0f, 118.0f, 132.0f, 145.0f}) d = std::min(d, sdf::Circle(x, y, ex, 190, 4.5f));
        return d;
      },
      Eyes(kRed));
  return {c};
}

}  // namespace

// The painters are stored, not called, so building this list draws nothing. File names do not
// follow painter names, so keep each pair together when editing.
std::vector<TextureRecipe> PageTextureRecipes() {
  constexpr TextureShape flat = TextureShape::Flat;
  return {
      {"DrawingStuff/NewMainMenuBackground2.dds", flat, MenuBackground},
      {"DrawingStuff/scifi_screen.dds", flat, PanelScreen},
      {"DrawingStuff/GameOverBackGround.dds", flat, GameOverBackground},
      {"DrawingStuff/Kestrel_Logo.dds", flat, StudioLogo},
      {"DrawingStuff/Umbralogo_solid.dds", flat, TitleLogo},
      {"DrawingStuff/MeleeEnemy.dds", flat, MeleeEnemy},
      {"DrawingStuff/BombEnemy.dds", flat, BombEnemy},
      {"DrawingStuff/FlyingEnemies.dds", flat, FlyingEnemies},
      {"DrawingStuff/SpiderBoss.dds", flat, SpiderBoss},
  };
}
