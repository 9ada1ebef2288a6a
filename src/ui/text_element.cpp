#include "ui/text_element.h"

// Sprites of one pass share a depth and the depth test keeps the first one
// drawn at a pixel, so the text goes before its outline.
void BetterTextElement::Draw(SpriteBatch& batch) {
  if (!visible || !font) return;
  const glm::vec2 at(position);
  font->DrawString(batch, text, at, color);
  if (outline.a <= 0.0f) return;
  const UIColor shade{outline.r, outline.g, outline.b, outline.a * color.a};
  const float d = static_cast<float>(outlineWidth);
  for (const glm::vec2 offset : {glm::vec2(-d, -d), glm::vec2(0, -d), glm::vec2(d, -d), glm::vec2(-d, 0),
                                 glm::vec2(d, 0), glm::vec2(-d, d), glm::vec2(0, d), glm::vec2(d, d)})
    font->DrawString(batch, text, at + offset, shade);
}
