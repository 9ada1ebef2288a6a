// The desktop icon at 64, 128 and 256 pixels: the studio logo's steel gear
// with its glowing orange hub on a transparent ground, drawn at each size
// (not scaled down from one picture) so the small ones stay crisp. Written
// to icons/gearwrack-<size>.png; the install puts them in the icon theme.
#include <string>

#include "asset_image_files.h"
#include "asset_shapes.h"
#include "generator.h"

namespace {

using namespace palette;

Canvas Icon(int size) {
  const float s = static_cast<float>(size), unit = s / 256.0f, centre = s / 2;
  Canvas c(size, size);
  Style steel;
  steel.fill = VerticalGradient(s * 0.1f, Hex(0xc9d5df), s * 0.9f, Hex(0x3b4754));
  steel.bevel = 8 * unit;
  steel.outline = kInk;
  steel.outlineWidth = 4 * unit;
  steel.shadow = Hex(0x000000, 0.5f);
  steel.shadowBlur = 4 * unit;
  steel.shadowY = 3 * unit;
  c.DrawShape([=](float x, float y) { return Gear(x, y, centre, centre, s * 0.36f, s * 0.09f, 10, s * 0.15f); },
              steel);
  Style hub;
  hub.fill = RadialGradient(centre - 6 * unit, centre - 6 * unit, s * 0.12f, Hex(0xffd080), kOrange);
  hub.outline = kOrange;
  hub.outlineWidth = 2 * unit;
  hub.glow = 10 * unit;
  c.DrawShape([=](float x, float y) { return sdf::Ring(sdf::Circle(x, y, centre, centre, s * 0.115f), s * 0.045f); },
              hub);
  return c;
}

bool WriteIcons(const std::filesystem::path& gameDir) {
  bool ok = true;
  for (const int size : {64, 128, 256}) {
    const std::vector<std::uint8_t> png = EncodePng(Icon(size));
    ok = WriteContentFile(gameDir, "icons/gearwrack-" + std::to_string(size) + ".png", png.data(), png.size()) && ok;
  }
  return ok;
}

const ContentPart part("icons", WriteIcons);

}  // namespace
