// How the fixed layout's picture fits a window of any size: scaled by one
// factor to the largest size the window holds, centred, the rest black
// (letterboxed), and how a point maps between the window and the layout.
//
// Sizes and points are in pixels: layout pixels (the game's own 1920 x 1080
// positions) on one side, window client pixels on the other.
#pragma once

namespace platform {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The part of a target of targetWidth x targetHeight the picture fills.
// A target with a zero or negative side gets an empty rect.
PixelRect FitPicture(int layoutWidth, int layoutHeight, int targetWidth, int targetHeight);

// A client point to the layout point it shows, and back. Points outside the
// picture map outside the layout; an empty picture maps every point to 0.
void ClientToLayout(const PixelRect& picture, int layoutWidth, int layoutHeight, int& x, int& y);
void LayoutToClient(const PixelRect& picture, int layoutWidth, int layoutHeight, int& x, int& y);

// A new window's place and kind. A screen at least as large as the layout
// gets the layout-sized borderless window centred by ((screen - layout) / 2);
// a smaller one a framed window filling the usable area (the desktop less
// its panels and docks), so that all of the picture shows.
struct WindowPlacement {
  PixelRect rect;
  bool borderless = true;
};
PixelRect CentredRect(int width, int height, int screenWidth, int screenHeight);
WindowPlacement DefaultWindowPlacement(int layoutWidth, int layoutHeight, int screenWidth, int screenHeight,
                                       const PixelRect& usableArea);

}  // namespace platform
