// A line (or lines) of text in one of the UIManager's fonts, drawn at its
// position unrotated at scale 1. The font belongs to the UIManager; a text
// without a font draws nothing.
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
};
