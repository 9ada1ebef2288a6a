// The render scale: the fraction of the full picture's width and height the
// 3D scene is drawn at (1.0 down to 0.33) before the brightness pass scales
// it up; the HUD, menus and texts are always drawn at full size. Auto moves
// the scale with the frame time to hold a frame rate.
//
// Frame times are milliseconds. Everything here is plain arithmetic on the
// values it is given, so a fixed clock gives the same scales every run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

inline constexpr float kMinRenderScale = 0.33f;
inline constexpr float kMaxRenderScale = 1.0f;

// The scale brought into 0.33..1 (a NaN becomes 1).
float ClampRenderScale(float scale);

// The pixels the scene covers at a scale: the full size times the scale,
// rounded, at least one pixel each way.
struct SceneExtent {
  int width = 0, height = 0;
};
SceneExtent ScaledExtent(int fullWidth, int fullHeight, float scale);

// How the scale is chosen: fixed at a value, or Auto.
struct RenderScaleChoice {
  bool automatic = false;
  float fixed = 1.0f;  // used while not automatic
};
// "auto", or a number in 0.33..1; nothing for anything else.
std::optional<RenderScaleChoice> ParseRenderScale(const std::string& text);
// The text ParseRenderScale reads back: "auto" or the fixed value.
std::string FormatRenderScale(const RenderScaleChoice& choice);

// The frame time Auto holds: 60 frames a second, or one refresh of a display
// slower than that (refresh numerator over denominator in hertz; 0/0 when
// unknown).
double AutoTargetFrameMs(uint32_t refreshNumerator, uint32_t refreshDenominator);

// Auto: fed each frame's time, it lowers the scale by one step when the
// average of the last frames is over the target by a margin, and raises it
// when there is room for the larger picture (a step up costs about
// (s + step)^2 / s^2 of the fill time), then waits a few frames for the
// change to show before it moves again. It starts at full scale.
class AutoRenderScale {
 public:
  static constexpr float kStep = 0.05f;
  static constexpr int kSettleFrames = 8;

  explicit AutoRenderScale(double targetFrameMs = 1000.0 / 60.0) : targetMs(targetFrameMs) {}
  // The scale for the next frame after one that took frameMs.
  float Next(double frameMs);
  float Scale() const { return scale; }
  // The averaged frame time the last decision saw.
  double AverageMs() const { return averageMs; }

 private:
  double targetMs;
  double averageMs = 0.0;
  float scale = kMaxRenderScale;
  int framesSinceChange = 0;
};
