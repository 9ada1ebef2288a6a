// Positions, rectangles and colours of the 2D layer. Integer pixels of the
// fixed 1920 x 1080 layout, origin top left; colours are straight RGBA
// floats in [0, 1].
#pragma once

#include <cstdint>

#include "platform/xmath.h"

using UIPoint = glm::ivec2;
using UIColor = glm::vec4;

struct UIRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
};

// A rectangle of the given size with its top-left corner at corner.
inline UIRect RectAt(UIPoint corner, int32_t width, int32_t height) {
  return {corner.x, corner.y, corner.x + width, corner.y + height};
}

// Left and top edges inside, right and bottom outside, as desktop hit tests.
inline bool PointInRect(const UIRect& rect, UIPoint point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

inline constexpr UIColor kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr UIColor kDisabledGrey{0.50196f, 0.50196f, 0.50196f, 1.0f};
