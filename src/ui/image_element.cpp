#include "ui/image_element.h"

#include "ui/ui_errors.h"
#include "ui/ui_texture.h"

void BetterImageElement::SetPosition(UIPoint point) {
  position = point;
  destRect = RectAt(point, destRect.Width(), destRect.Height());
}

void BetterImageElement::Move(UIPoint delta) {
  position += delta;
  destRect = {destRect.left + delta.x, destRect.top + delta.y, destRect.right + delta.x, destRect.bottom + delta.y};
}

void BetterImageElement::SetTexture(const std::string& file) {
  texture.reset();
  if (file.empty()) return;
  std::string error;
  if (!device || !LoadUITexture(*device, file, texture, error))
    FatalUIError("Failed To Create Texture From File (Class: BetterImageElement)\n" + error);
  int32_t width = 0, height = 0;
  UITextureSize(*texture, width, height);
  sourceRect = {0, 0, width, height};
  destRect = RectAt(position, width, height);
}

void BetterImageElement::Draw(SpriteBatch& batch) {
  if (!visible) return;
  if (!texture) FatalUIError("Texture Was Not Created / Initialized. THIS SHOULD NOT HAPPEN!!");
  const glm::vec2 origin = rotateAboutCenter ? glm::vec2(destRect.Width() * 0.5f, destRect.Height() * 0.5f)
                                             : glm::vec2(0, 0);
  batch.Draw(*texture, destRect, &sourceRect, color, rotation, origin);
}
