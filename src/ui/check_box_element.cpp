/*
 * Flips a checked flag on a click and draws it as up to two layered textures. Update tests the
 * pointer against rect, greys the box while the left button is held inside, and ends in Press, the
 * same entry the focus uses.
 */
#include "ui/check_box_element.h"

void BetterCheckBoxElement::Update(const platform::GamePad::State& padState,
                                   const platform::GamePadButtonStateTracker& padTracker) {
  if (!visible) return;
  if (!enabled) {
    color = kDisabledGrey;
    return;
  }
  color = kWhite;
  const platform::Mouse::State mouse = ReadUIMouse(*input);
  mouseTracker.Update(mouse);
  if (!PointInRect(rect, {mouse.x, mouse.y})) {
    hovered = false;
    return;
  }
  hovered = true;
  if (mouseTracker.leftButton == platform::ButtonState::HELD) color = kDisabledGrey;
  const bool released = mouseTracker.leftButton == platform::ButtonState::RELEASED;
  const bool padPressed = !inFocusRing && padState.IsConnected() && padTracker.a == platform::ButtonState::PRESSED;
  if (released || padPressed) Press();
}

void BetterCheckBoxElement::Press() {
  // Flipped before the callback, so onToggle reads the new state; SetChecked changes the flag
  // without running it.
  isChecked = !isChecked;
  if (onToggle) onToggle();
}

void BetterCheckBoxElement::Draw(SpriteBatch& batch) {
  if (!visible) return;
  // The mark goes in before the box because elements draw their front-most part first.
  if (isChecked && checkTexture) batch.Draw(*checkTexture, rect, nullptr, color);
  const gpu::ShaderResourceView* box = ShowsHoverFace(hovered) ? boxHoverTexture : boxTexture;
  if (box) batch.Draw(*box, rect, nullptr, color);
}
