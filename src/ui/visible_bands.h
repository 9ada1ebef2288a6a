// The parts of a mostly transparent picture worth drawing: rectangles, in
// texels, that together hold every texel a linear filter can draw from a
// visible one (alpha above 0), found by cutting along rows and columns that
// hold none. The rectangles never touch, so drawing each of them once draws
// every visible pixel once.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ui/ui_types.h"

// rgba: width x height texels of 4 bytes, rows top first. Empty when no
// texel is visible.
std::vector<UIRect> VisibleBands(std::span<const uint8_t> rgba, int32_t width, int32_t height);
