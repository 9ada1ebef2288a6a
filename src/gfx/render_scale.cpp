/*
 * Turns a render scale into pixels and text, and adjusts it from measured frame times. The fixed
 * path parses a choice, clamps it and rounds the extent. The automatic path smooths each frame
 * time into an average and compares it with the target, moving one step at a time with a dead band
 * between the two margins.
 */
#include "gfx/render_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kSlowMargin = 1.08;  // over the target by more than this: smaller
constexpr double kRoomMargin = 0.92;  // a step up must still fit under this share of it
constexpr double kAverageWeight = 0.25;

}  // namespace

float ClampRenderScale(float scale) {
  // std::clamp would hand a NaN back unchanged, since every comparison with it is false.
  if (std::isnan(scale)) return kMaxRenderScale;
  return std::clamp(scale, kMinRenderScale, kMaxRenderScale);
}

SceneExtent ScaledExtent(int fullWidth, int fullHeight, float scale) {
  const float s = ClampRenderScale(scale);
  // For 1920 x 1080 at 0.33 this gives 634 x 356 (from 633.6 and 356.4).
  return {std::max(1, static_cast<int>(std::lround(static_cast<float>(fullWidth) * s))),
          std::max(1, static_cast<int>(std::lround(static_cast<float>(fullHeight) * s)))};
}

std::optional<RenderScaleChoice> ParseRenderScale(const std::string& text) {
  if (text == "auto") return RenderScaleChoice{true, kMaxRenderScale};
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  // Trailing characters make the whole text invalid, so "0.5x" is refused, and a number out of
  // range is refused rather than clamped.
  if (*end != '\0' || !std::isfinite(value) || value < kMinRenderScale || value > kMaxRenderScale)
    return std::nullopt;
  return RenderScaleChoice{false, value};
}

std::string FormatRenderScale(const RenderScaleChoice& choice) {
  if (choice.automatic) return "auto";
  char text[32];
  // Nine significant digits bring any float back exactly: 0.33f is written as 0.330000013 and
  // still passes the lower bound when read.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(choice.fixed));
  return text;
}

double AutoTargetFrameMs(uint32_t refreshNumerator, uint32_t refreshDenominator) {
  constexpr double kSixtyHertzMs = 1000.0 / 60.0;
  if (refreshNumerator == 0 || refreshDenominator == 0) return kSixtyHertzMs;
  // A 30 Hz display gives 33.3 ms; a 144 Hz one would give 6.9 ms and is held at 16.7 ms.
  return std::max(kSixtyHertzMs, 1000.0 * refreshDenominator / refreshNumerator);
}

float AutoRenderScale::Next(double frameMs) {
  if (!std::isfinite(frameMs) || frameMs <= 0.0) return scale;
  // An average of 0 means no frame was counted yet, so the first one is taken whole. Later, 16 ms
  // followed by a 20 ms frame gives 17 ms.
  averageMs = averageMs == 0.0 ? frameMs : averageMs + kAverageWeight * (frameMs - averageMs);
  if (++framesSinceChange < kSettleFrames) return scale;
  const float larger = std::min(kMaxRenderScale, scale + kStep);
  // Cost is taken to follow the pixel count. Going from 0.5 to 0.55 multiplies it by 1.21, so 12
  // ms becomes 14.5 ms, under the 15.3 ms limit of a 16.7 ms target, and the step is taken; 13 ms
  // becomes 15.7 ms and is not.
  const double grownMs = averageMs * (larger * larger) / (scale * scale);
  float next = scale;
  if (averageMs > targetMs * kSlowMargin) next = std::max(kMinRenderScale, scale - kStep);
  else if (larger > scale && grownMs < targetMs * kRoomMargin) next = larger;
  if (next != scale) {
    scale = next;
    // Only a real change restarts the wait; at either end of the range the counter runs on.
    framesSinceChange = 0;
  }
  return scale;
}
