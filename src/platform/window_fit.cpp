#include "platform/window_fit.h"

#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// a * b / c rounded down, in double so large windows cannot overflow.
int ScaleDown(int a, int b, int c) { return static_cast<int>(std::floor(static_cast<double>(a) * b / c)); }

}  // namespace

PixelRect FitPicture(int layoutWidth, int layoutHeight, int targetWidth, int targetHeight) {
  if (layoutWidth <= 0 || layoutHeight <= 0 || targetWidth <= 0 || targetHeight <= 0) return {};
  PixelRect picture;
  // Compare the aspects without division: the narrower side decides.
  if (static_cast<int64_t>(targetWidth) * layoutHeight <= static_cast<int64_t>(targetHeight) * layoutWidth) {
    picture.width = targetWidth;
    picture.height = ScaleDown(targetWidth, layoutHeight, layoutWidth);
  } else {
    picture.height = targetHeight;
    picture.width = ScaleDown(targetHeight, layoutWidth, layoutHeight);
  }
  picture.x = (targetWidth - picture.width) / 2;
  picture.y = (targetHeight - picture.height) / 2;
  return picture;
}

void ClientToLayout(const PixelRect& picture, int layoutWidth, int layoutHeight, int& x, int& y) {
  if (picture.width <= 0 || picture.height <= 0) {
    x = y = 0;
    return;
  }
  x = static_cast<int>(std::floor((x - picture.x + 0.5) * layoutWidth / picture.width));
  y = static_cast<int>(std::floor((y - picture.y + 0.5) * layoutHeight / picture.height));
}

// Both directions map pixel centres, so a point survives the round trip
// exactly at 1:1 and whenever the picture is larger than the layout.
void LayoutToClient(const PixelRect& picture, int layoutWidth, int layoutHeight, int& x, int& y) {
  if (layoutWidth <= 0 || layoutHeight <= 0) {
    x = y = 0;
    return;
  }
  x = picture.x + static_cast<int>(std::floor((x + 0.5) * picture.width / layoutWidth));
  y = picture.y + static_cast<int>(std::floor((y + 0.5) * picture.height / layoutHeight));
}

PixelRect CentredRect(int width, int height, int screenWidth, int screenHeight) {
  return {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}

WindowPlacement DefaultWindowPlacement(int layoutWidth, int layoutHeight, int screenWidth, int screenHeight,
                                       const PixelRect& usableArea) {
  if (screenWidth >= layoutWidth && screenHeight >= layoutHeight)
    return {CentredRect(layoutWidth, layoutHeight, screenWidth, screenHeight), true};
  return {usableArea, false};
}

}  // namespace platform
