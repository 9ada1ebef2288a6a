/*
 * Places a texture on the page and draws it through a SpriteBatch, either whole or as a set of
 * visible bands. SetTexture resets both rectangles from the file, so a custom size has to be set
 * after it. DrawOnlyVisibleTexels needs the device and a loaded texture, and its bands last until
 * the next SetTexture.
 */
#include "ui/image_element.h"

#include <algorithm>

#include "ui/ui_errors.h"
#include "ui/ui_texture.h"
#include "ui/visible_bands.h"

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
  // The bands describe the old picture's texels and would cut the new one wrongly.
  visibleBands.clear();
  // An empty name leaves the element without a texture and its rectangles as they were.
  if (file.empty()) return;
  std::string error;
  if (!device || !LoadUITexture(*device, file, texture, error))
    FatalUIError("Failed To Create Texture From File (Class: BetterImageElement)\n" + error);
  int32_t width = 0, height = 0;
  UITextureSize(*texture, width, height);
  sourceRect = {0, 0, width, height};
  destRect = RectAt(position, width, height);
}

void BetterImageElement::DrawOnlyVisibleTexels() {
  if (!device || !texture) return;
  int32_t width = 0, height = 0;
  UITextureSize(*texture, width, height);
  visibleBands = VisibleBands(device->ReadTexels(texture->GetTexture()), width, height);
}

// Each band's part of the source, placed where the whole source would put it.
void BetterImageElement::DrawBands(SpriteBatch& batch) const {
  // Draw comes here only with a source of positive size, so neither division is by zero. A source
  // 200 wide shown 100 wide gives 0.5, and a band starting 40 texels in lands 20 pixels from the
  // left edge.
  const glm::vec2 scale(static_cast<float>(destRect.Width()) / static_cast<float>(sourceRect.Width()),
                        static_cast<float>(destRect.Height()) / static_cast<float>(sourceRect.Height()));
  for (const UIRect& band : visibleBands) {
    // Bands cover the whole texture, so each is cut to sourceRect; one wholly outside ends up with
    // no positive size and is skipped.
    const UIRect part{std::max(band.left, sourceRect.left), std::max(band.top, sourceRect.top),
                      std::min(band.right, sourceRect.right), std::min(band.bottom, sourceRect.bottom)};
    if (part.Width() <= 0 || part.Height() <= 0) continue;
    const glm::vec2 offset(static_cast<float>(part.left - sourceRect.left),
                           static_cast<float>(part.top - sourceRect.top));
    const glm::vec2 corner(static_cast<float>(destRect.left), static_cast<float>(destRect.top));
    batch.Draw(*texture, corner + offset * scale, &part, color, 0.0f, {0, 0}, scale);
  }
}

void BetterImageElement::Draw(SpriteBatch& batch) {
  if (!visible) return;
  if (!texture) FatalUIError("Texture Was Not Created / Initialized. THIS SHOULD NOT HAPPEN!!");
  const bool whole = visibleBands.empty() || rotation != 0.0f || sourceRect.Width() <= 0 || sourceRect.Height() <= 0;
  if (!whole) return DrawBands(batch);
  const glm::vec2 origin = rotateAboutCenter ? glm::vec2(destRect.Width() * 0.5f, destRect.Height() * 0.5f)
                                             : glm::vec2(0, 0);
  batch.Draw(*texture, destRect, &sourceRect, color, rotation, origin);
}
