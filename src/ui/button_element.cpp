/*
 * Turns pointer and pad input into a button's hover state and clicks, and draws the face that
 * matches. Update tests the pointer against rect, keeps hovered and calls Press, which runs
 * onClick; Draw then picks the face from the state Update left. The input pointer must be set
 * before either runs, even for a hidden button, because both read the mouse before they test
 * visible.
 */
#include "ui/button_element.h"

#include "ui/ui_errors.h"
#include "ui/ui_texture.h"

void BetterButtonElement::Update(const platform::GamePad::State& padState,
                                 const platform::GamePadButtonStateTracker& padTracker) {
  // Runs ahead of the early returns so the tracker keeps following the mouse while the button is
  // hidden or disabled; a release made in that time is not taken for a click later.
  mouseTracker.Update(ReadUIMouse(*input));
  label->visible = visible;
  if (!visible) return;
  if (!enabled) {
    color = label->color = kDisabledGrey;
    return;
  }
  color = label->color = kWhite;
  if (PointInRect(rect, CursorPoint(*input))) {
    highlighted = hovered = true;
    const bool released = mouseTracker.leftButton == platform::ButtonState::RELEASED;
    const bool padPressed = !inFocusRing && padState.IsConnected() && padTracker.a == platform::ButtonState::PRESSED;
    if (released || padPressed) Press();
  } else if (hovered) {
    hovered = false;
    if (highlighted) {
      highlighted = false;
      if (onLeave) onLeave();
    }
  }
}

void BetterButtonElement::Press() {
  if (onClick) onClick();
}

void BetterButtonElement::SetPosition(UIPoint point) {
  label->SetPosition(point);
  rect = RectAt(point, rect.Width(), rect.Height());
}

void BetterButtonElement::Move(UIPoint delta) {
  rect = {rect.left + delta.x, rect.top + delta.y, rect.right + delta.x, rect.bottom + delta.y};
}

void BetterButtonElement::SetStateTexture(int index, const std::string& path) {
  if (index < 0 || index > 2) return;
  std::string error;
  textures[index].reset();
  if (!device || !LoadUITexture(*device, path, textures[index], error)) {
    ShowUIError("Failed To Create Texture From File (Class: BetterButtonElement)\n" + error);
    return;
  }
  int32_t width = 0, height = 0;
  UITextureSize(*textures[index], width, height);
  // The latest texture loaded decides the clickable size, whichever state it belongs to.
  rect = RectAt(position, width, height);
}

// In a FocusRing the hover face follows the focus but the pressed face still follows the pointer:
// with the pointer inside and the focus elsewhere, the left button up gives face 0 and down gives
// face 2. A missing face 1 or 2 falls through to the next test, so only textures[0] is required.
const gpu::ShaderResourceView* BetterButtonElement::FaceTexture(bool leftDown) const {
  if (hovered && enabled && leftDown && textures[2]) return textures[2].get();
  if (ShowsHoverFace(hovered) && enabled && textures[1]) return textures[1].get();
  return textures[0].get();
}

// Centred in rect by the caption's measured size, truncated to whole pixels.
void BetterButtonElement::DrawLabel(SpriteBatch& batch) const {
  if (!label->font) return;
  const glm::vec2 size = label->font->MeasureString(label->text);
  // For a rect 200 wide and a caption 61 wide the offset is 100 - 30.5 = 69.5, cut to 69; a
  // caption wider than rect gets a negative offset and overhangs both sides.
  const int32_t x = label->position.x + static_cast<int32_t>(rect.Width() * 0.5f - size.x * 0.5f);
  const int32_t y = label->position.y + static_cast<int32_t>(rect.Height() * 0.5f - size.y * 0.5f);
  label->font->DrawString(batch, label->text, glm::vec2(x, y), label->color);
}

void BetterButtonElement::Draw(SpriteBatch& batch) {
  label->visible = visible;
  const bool leftDown = ReadUIMouse(*input).leftButton;
  if (!visible) return;
  DrawLabel(batch);
  const gpu::ShaderResourceView* face = FaceTexture(leftDown);
  if (!face) FatalUIError("No Default Texture Is Set");
  batch.Draw(*face, rect, nullptr, color);
}
