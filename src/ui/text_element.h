// A line (or lines) of text in one of the UIManager's fonts, drawn at its
// position unrotated at scale 1. The font belongs to the UIManager; a text
// without a font draws nothing. A text drawn over the arena can have a dark
// outline, so it reads over any ground, smoke or model behind it.
#pragma once

#include <string>

#include "ui/base_ui_element.h"
#include "ui/sprite_font.h"

class BetterTextElement : public BaseUIElement {
 public:
  void SetText(const std::string& newText) { text = newText; }
  std::string GetText() const { return text; }
  void Draw(SpriteBatch& batch) override;

  const SpriteFont* font = nullptr;
  std::string text;
  // Drawn behind the text, offset by outlineWidth pixels in eight directions, with
  // the text's own alpha; an outline of alpha 0 is not drawn.
  UIColor outline{0.0f, 0.0f, 0.0f, 0.0f};
  int outlineWidth = 2;
};
