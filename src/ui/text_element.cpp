#include "ui/text_element.h"

void BetterTextElement::Draw(SpriteBatch& batch) {
  if (!visible || !font) return;
  font->DrawString(batch, text, glm::vec2(position), color);
}
