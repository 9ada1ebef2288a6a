// Menu widgets: the three button states, the check box, the slider parts,
// the pointer and the plain white box used for bars.
#include <cmath>

#include "asset_shapes.h"
#include "asset_textures.h"

namespace {

using namespace palette;

// The three states share this geometry and differ only in colour, so a button does not appear to
// shift when its state changes.
std::vector<Canvas> Button(Rgba top, Rgba bottom, Rgba accent, float glow) {
  Canvas c(400, 120);
  DrawPlate(c, 4, 4, 396, 116, {top, bottom, kInk, accent, 22, 6, 9, 2.5f, glow});
  Style stripe;  // short accent bars on the left and right ends
  stripe.fill = Solid(accent);
  // The bars are centred 22 pixels from either end (400 - 22 = 378). x is the bar's position here,
  // so the sampled point is named px, py.
  for (const float x : {22.0f, 378.0f})
    c.DrawShape([=](float px, float py) { return sdf::RoundBox(px, py, x, 60, 3, 26, 2); }, stripe);
  return {c};
}

// Uses the same 70 by 70 canvas as the check mark, so the two line up when drawn over each other.
std::vector<Canvas> CheckBox(Rgba top, Rgba accent) {
  Canvas c(70, 70);
  DrawPlate(c, 2, 2, 68, 68, {top, kSteelDark, kInk, accent, 8, 4, 6, 2, 0});
  return {c};
}

std::vector<Canvas> CheckMark() {
  Style mark;
  mark.fill = VerticalGradient(15, Hex(0x9effa0), 58, kGreen);
  mark.outline = kInk;
  mark.outlineWidth = 3;
  mark.bevel = 3;
  mark.shadow = Hex(0x000000, 0.6f);
  mark.shadowBlur = 3;
  mark.shadowY = 2;
  return OneShape(
      70, 70,
      [](float x, float y) {
        // Both strokes share the point (30, 50) and the same radius, which gives the tick a
        // smooth, closed elbow.
        return std::min(sdf::Capsule(x, y, 17, 36, 30, 50, 5), sdf::Capsule(x, y, 30, 50, 54, 19, 5));
      },
      mark);
}

std::vector<Canvas> SliderTrack() {
  Style groove;
  groove.fill = VerticalGradient(0, kInk, 20, kSteelDark);
  groove.outline = kSteelLight;
  groove.outlineWidth = 1.5f;
  return OneShape(400, 20, [](float x, float y) { return sdf::RoundBox(x, y, 200, 10, 198, 8, 8); }, groove);
}

std::vector<Canvas> SliderFill() {
  Style fill;
  fill.fill = [](float x, float y) {
    // The hue runs along the full 400 pixels, reaching cyan at the right end, and the next step
    // brightens the top edge so that the bar looks rounded.
    const Rgba base = Mix(Hex(0x1479c7), kCyan, x / 400);
    return Mix(Scaled(base, 1.35f), base, y / 20);
  };
  fill.bevel = 4;
  // Half sizes of 197 by 6 sit inside the track's 198 by 8, leaving 1 pixel of groove at the ends
  // and 2 above and below. Change both together.
  return OneShape(400, 20, [](float x, float y) { return sdf::RoundBox(x, y, 200, 10, 197, 6, 6); }, fill);
}

std::vector<Canvas> SliderKnob() {
  Canvas c(80, 80);
  Style knob;
  // The highlight is centred up and left of the knob's own centre, (40, 40), so it seems lit from
  // that side. The core, drawn afterwards on top, is offset the same way.
  knob.fill = RadialGradient(30, 26, 50, Hex(0xd7e3ee), kSteel);
  knob.outline = kInk;
  knob.outlineWidth = 3;
  knob.bevel = 7;
  knob.shadow = Hex(0x000000, 0.55f);
  knob.shadowBlur = 4;
  knob.shadowY = 3;
  c.DrawShape([](float x, float y) { return Gear(x, y, 40, 40, 27, 6, 10, 0); }, knob);
  Style core;
  core.fill = RadialGradient(36, 36, 14, Hex(0x9ff0ff), kCyan);
  core.outline = kInk;
  core.outlineWidth = 2;
  c.DrawShape([](float x, float y) { return sdf::Circle(x, y, 40, 40, 10); }, core);
  return {c};
}

std::vector<Canvas> Pointer() {
  Style arrow;
  arrow.fill = VerticalGradient(0, Hex(0xffffff), 28, Hex(0xa9dff0));
  arrow.outline = kInk;
  arrow.outlineWidth = 2;
  arrow.bevel = 2;
  // The points go round the outline in order, starting at the tip near the top left corner;
  // reordering them would make edges cross. The lambda only refers to this local, which works
  // because OneShape hands back finished canvases before it goes away.
  const std::vector<sdf::Point> shape = {{2.5f, 2}, {21, 19}, {13, 19.5f}, {17.5f, 29}, {13.5f, 30.5f}, {9, 21}, {2.5f, 27}};
  return OneShape(25, 32, [&](float x, float y) { return sdf::Polygon(x, y, shape); }, arrow);
}

std::vector<Canvas> WhiteBox() {
  Canvas c(64, 16);
  c.FillAll(VerticalGradient(0, Hex(0xffffff), 16, Hex(0xc8c8c8)));
  return {c};
}

}  // namespace

// Painters that take colours are wrapped in lambdas without arguments, the form a recipe stores;
// the others are passed as they are. Nothing is drawn until a recipe's painter is called.
std::vector<TextureRecipe> WidgetTextureRecipes() {
  constexpr TextureShape flat = TextureShape::Flat;
  return {
      {"DrawingStuff/RectButton.dds", flat, [] { return Button(kSteel, kSteelDark, kCyan, 0); }},
      {"DrawingStuff/RectButtonHighlight.dds", flat,
       [] { return Button(Hex(0x4a6178), Hex(0x22303e), Hex(0x8ff0ff), 0); }},
      {"DrawingStuff/RectButtonPressed.dds", flat, [] { return Button(kSteelDark, Hex(0x2c3a48), kOrange, 0); }},
      {"DrawingStuff/CheckBoxImages/SquareButton.dds", flat, [] { return CheckBox(kSteel, kCyan); }},
      {"DrawingStuff/CheckBoxImages/SquareButtonPressed.dds", flat, [] { return CheckBox(Hex(0x4a6178), kOrange); }},
      {"DrawingStuff/CheckBoxImages/CheckBoxCheckMark2.dds", flat, CheckMark},
      {"DrawingStuff/SliderImages/SliderBackground2.dds", flat, SliderTrack},
      {"DrawingStuff/SliderImages/SliderForeground2.dds", flat, SliderFill},
      {"DrawingStuff/SliderImages/SliderKnob.png", flat, SliderKnob},
      {"DrawingStuff/NewCursor.dds", flat, Pointer},
      {"DrawingStuff/Basic Images/WhiteBox.dds", flat, WhiteBox},
  };
}
