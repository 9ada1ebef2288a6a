// Layout arithmetic of the pages: positions are computed in float from the
// game's width and height and cut towards zero to whole pixels.
#pragma once

#include <cstdint>

inline int32_t Trunc(float value) { return static_cast<int32_t>(value); }

#include "ui/ui_types.h"

// Where the pointer goes when a page replaces the arena.
inline constexpr UIPoint kCursorHome{960, 200};

// The named colours the pages use besides white.
inline constexpr UIColor kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr UIColor kGold{1.0f, 215.0f / 255.0f, 0.0f, 1.0f};
inline constexpr UIColor kGray{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
inline constexpr UIColor kBlack{0.0f, 0.0f, 0.0f, 1.0f};
