// A slider over [0, 1]: a track, the fill up to the value and a knob centred
// on it. Dragging (left button or the pad's A held, pointer within 10 pixels
// of the track's ends and 40 above or below it) moves the knob to the
// pointer, clamped to the track, so the ends give exactly 0 and 1. A value
// outside [0, 1] given to SetValue is fatal. Textures belong to the UIManager.
// Focused in a FocusRing, the knob is drawn a little larger, and Left/Right
// move the value by kSliderNudge, clamped to [0, 1].
#pragma once

#include "ui/base_ui_element.h"

inline constexpr float kSliderNudge = 0.05f;

class BetterSliderElement : public BaseUIElement {
 public:
  void Update(const platform::GamePad::State& padState, const platform::GamePadButtonStateTracker& padTracker) override;
  void Draw(SpriteBatch& batch) override;
  bool TakesFocus() const override { return visible; }
  // The track grown by 10 pixels left and right and 40 above and below: where
  // the pointer drags the knob.
  UIRect FocusRect() const override;
  bool Nudge(int direction) override;

  void SetTrackSize(int32_t width, int32_t height);
  void SetKnobSize(int32_t width, int32_t height);
  float GetValue() const { return value; }
  void SetValue(float newValue);

  const gpu::ShaderResourceView* trackTexture = nullptr;
  const gpu::ShaderResourceView* fillTexture = nullptr;
  const gpu::ShaderResourceView* knobTexture = nullptr;
  UIRect trackRect, fillRect, knobRect;
  const InputState* input = nullptr;
  const void* owner = nullptr;  // given at creation, kept for the page that made it
  bool hovered = false;
  float value = 0.0f;

 private:
  // Fill and knob follow the pixel column c of the track.
  void PlaceKnob(int32_t c);
};
