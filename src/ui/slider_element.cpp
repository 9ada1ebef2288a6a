/*
 * Keeps a slider's value and the pixel positions of its fill and knob in step. SetValue goes from
 * value to pixels, Update from the pointer's pixel back to a value, and both place the pieces
 * through PlaceKnob. The track has to be sized before a value is set, because the column is worked
 * out from trackRect.
 */
#include "ui/slider_element.h"

#include <algorithm>

#include "ui/ui_errors.h"

void BetterSliderElement::SetTrackSize(int32_t width, int32_t height) {
  trackRect.right = fillRect.right = position.x + width;
  trackRect.bottom = fillRect.bottom = position.y + height;
}

void BetterSliderElement::SetKnobSize(int32_t width, int32_t height) {
  knobRect.right = knobRect.left + width;
  // The top must hold the row the knob is to be centred on when this is called, since it moves up
  // by half the height.
  knobRect.top -= height / 2;
  knobRect.bottom = knobRect.top + height;
}

void BetterSliderElement::PlaceKnob(int32_t c) {
  fillRect.right = c;
  // The width becomes twice the truncated half, so an odd 31 turns into 30 and the centre read
  // back in Update is exactly c.
  const int32_t half = static_cast<int32_t>(knobRect.Width() * 0.5f);
  knobRect.left = c - half;
  knobRect.right = c + half;
}

void BetterSliderElement::SetValue(float newValue) {
  // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
  if (!(newValue >= 0.0f && newValue <= 1.0f)) FatalUIError("Slider Value Must be between 0 or 1");
  value = newValue;
  PlaceKnob(static_cast<int32_t>(static_cast<float>(trackRect.Width()) * newValue + static_cast<float>(trackRect.left)));
}

void BetterSliderElement::Update(const platform::GamePad::State& padState, const platform::GamePadButtonStateTracker&) {
  if (!visible) return;
  const platform::Mouse::State mouse = ReadUIMouse(*input);
  hovered = PointInRect(FocusRect(), {mouse.x, mouse.y});
  const bool dragging = mouse.leftButton || (padState.IsConnected() && padState.buttons.a);
  // A track without width would break both the clamp's bounds and the division below.
  if (!hovered || !dragging || trackRect.Width() <= 0) return;
  PlaceKnob(std::clamp(mouse.x, trackRect.left, trackRect.right));
  const int32_t centre = knobRect.Width() / 2 + knobRect.left;
  value = static_cast<float>(centre - trackRect.left) / static_cast<float>(trackRect.Width());
}

UIRect BetterSliderElement::FocusRect() const {
  return {trackRect.left - 10, trackRect.top - 40, trackRect.right + 10, trackRect.bottom + 40};
}

bool BetterSliderElement::Nudge(int direction) {
  // Clamping first keeps SetValue from its fatal error: 0.98 nudged up would be 1.03 and becomes
  // 1.
  SetValue(std::clamp(value + kSliderNudge * static_cast<float>(direction), 0.0f, 1.0f));
  return true;
}

void BetterSliderElement::Draw(SpriteBatch& batch) {
  if (!visible) return;
  constexpr int32_t kFocusGrowth = 6;  // pixels on every side of a focused knob
  const int32_t grow = focused ? kFocusGrowth : 0;
  // A grown copy, so the focus effect does not alter the rectangle that dragging measures.
  const UIRect knob{knobRect.left - grow, knobRect.top - grow, knobRect.right + grow, knobRect.bottom + grow};
  for (const auto& [texture, rect] : {std::pair{knobTexture, knob}, {fillTexture, fillRect}, {trackTexture, trackRect}})
    if (texture) batch.Draw(*texture, rect, nullptr, kWhite);
}
