#include "ui/visible_bands.h"

#include <algorithm>

namespace {

// Texels within one of a visible texel, row and column: the reach of a
// bilinear sample at any scale of one or more.
class Needed {
 public:
  Needed(std::span<const uint8_t> rgba, int32_t w, int32_t h) : width(w), height(h), mask(Size(w, h), 0) {
    std::vector<uint8_t> rows(mask.size(), 0);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x)
        if (rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] != 0)
          for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx) rows[Index(nx, y)] = 1;
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x)
        if (rows[Index(x, y)])
          for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny) mask[Index(x, ny)] = 1;
  }

  bool RowHasAny(int32_t y, int32_t left, int32_t right) const {
    return std::any_of(mask.begin() + Index(left, y), mask.begin() + Index(right, y), [](uint8_t m) { return m; });
  }
  bool ColumnHasAny(int32_t x, int32_t top, int32_t bottom) const {
    for (int32_t y = top; y < bottom; ++y)
      if (mask[Index(x, y)]) return true;
    return false;
  }

  // The smallest rectangle inside r holding all its needed texels; empty if none.
  UIRect Shrink(UIRect r) const {
    while (r.top < r.bottom && !RowHasAny(r.top, r.left, r.right)) ++r.top;
    while (r.bottom > r.top && !RowHasAny(r.bottom - 1, r.left, r.right)) --r.bottom;
    while (r.left < r.right && !ColumnHasAny(r.left, r.top, r.bottom)) ++r.left;
    while (r.right > r.left && !ColumnHasAny(r.right - 1, r.top, r.bottom)) --r.right;
    return r;
  }

 private:
  static size_t Size(int32_t w, int32_t h) { return static_cast<size_t>(w) * static_cast<size_t>(h); }
  size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * width + x; }

  int32_t width, height;
  std::vector<uint8_t> mask;
};

// Splits r at its first empty row, else its first empty column; a
// rectangle with neither is one band.
void Cut(const Needed& needed, UIRect r, std::vector<UIRect>& bands) {
  r = needed.Shrink(r);
  if (r.Width() <= 0 || r.Height() <= 0) return;
  for (int32_t y = r.top + 1; y < r.bottom - 1; ++y)
    if (!needed.RowHasAny(y, r.left, r.right)) {
      Cut(needed, {r.left, r.top, r.right, y}, bands);
      Cut(needed, {r.left, y + 1, r.right, r.bottom}, bands);
      return;
    }
  for (int32_t x = r.left + 1; x < r.right - 1; ++x)
    if (!needed.ColumnHasAny(x, r.top, r.bottom)) {
      Cut(needed, {r.left, r.top, x, r.bottom}, bands);
      Cut(needed, {x + 1, r.top, r.right, r.bottom}, bands);
      return;
    }
  bands.push_back(r);
}

}  // namespace

std::vector<UIRect> VisibleBands(std::span<const uint8_t> rgba, int32_t width, int32_t height) {
  std::vector<UIRect> bands;
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    return bands;
  Cut(Needed(rgba, width, height), {0, 0, width, height}, bands);
  return bands;
}
