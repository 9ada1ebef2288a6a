// Shapes and plates shared by the texture recipes: the chamfered steel plate
// of the menus and HUD, gears, and the game's colour palette.
#pragma once

#include <vector>

#include "asset_canvas.h"

namespace palette {
inline const Rgba kSteelDark = Hex(0x1b2430);
inline const Rgba kSteel = Hex(0x34414f);
inline const Rgba kSteelLight = Hex(0x6b7b8c);
inline const Rgba kCyan = Hex(0x37d6ff);
inline const Rgba kOrange = Hex(0xff8a1f);
inline const Rgba kRed = Hex(0xe8322a);
inline const Rgba kGold = Hex(0xffcc33);
inline const Rgba kGreen = Hex(0x5be35b);
inline const Rgba kIce = Hex(0xaee9ff);
inline const Rgba kInk = Hex(0x0a0d12);
}  // namespace palette

// Rectangle with its four corners cut at 45 degrees by chamfer pixels.
float ChamferedBox(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float chamfer);
// Gear outline: body radius, tooth depth and count, and a hub hole.
float Gear(float x, float y, float cx, float cy, float radius, float toothDepth, int teeth, float hole);

// A robot head (rounded skull and antenna) of about 52 x 62 pixels times s, centred at (cx, cy).
float RobotHead(float x, float y, float cx, float cy, float s);
// Six-armed snowflake of radius r.
float Snowflake(float x, float y, float cx, float cy, float r);

// A bevelled plate with a vertical gradient, a dark outline and an accent
// line inset from the edge.
struct PlateLook {
  Rgba top, bottom, outline, accent;
  float chamfer = 12, bevel = 5, accentInset = 6, accentWidth = 2, glow = 0;
};
void DrawPlate(Canvas& canvas, float x0, float y0, float x1, float y1, const PlateLook& look);

// A texture holding one shape.
std::vector<Canvas> OneShape(int width, int height, const Distance& distance, const Style& style);

// Icon disc: dark ring with a coloured rim, filling the canvas.
void DrawIconDisc(Canvas& canvas, Rgba rim);
