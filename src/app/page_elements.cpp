// The element helpers every page is built with. Each creates one hidden
// element through the UIManager and, given a page, appends it to the list.
#include "app/game.h"
#include "ui/button_faces.h"

namespace {

template <class Element>
Element* Append(ElementList* page, Element* element) {
  if (page) page->push_back(element);
  return element;
}

}  // namespace

BetterTextElement* Game::AddText(ElementList* page, UIPoint position, const std::string& text,
                                 const std::string& font, UIColor color) {
  return Append(page, UI().CreateText(position, text, color, font, false));
}

BetterImageElement* Game::AddImage(ElementList* page, UIPoint position, const std::string& file) {
  return Append(page, UI().CreateImage(position, file, kWhite, 0, UI().device));
}

BetterImageElement* Game::AddImage(ElementList* page, UIPoint position, const std::string& file, UIPoint size,
                                   UIColor color) {
  BetterImageElement* image = AddImage(page, position, file);
  image->SetSize(size);
  image->SetColor(color);
  return image;
}

BetterButtonElement* Game::AddButton(ElementList* page, UIPoint position, const std::string& caption,
                                     std::function<void()> action, std::function<void()> afterClick) {
  BetterButtonElement* button = UI().CreateButton(position, kWhite, UI().device, caption, kWhite, "Coalition_22");
  for (int face = 0; face < 3; ++face) button->SetStateTexture(face, kButtonFaces[face]);
  button->SetSize({400, 120});
  button->onClick = [this, action = std::move(action), afterClick = std::move(afterClick)] {
    action();
    PlayClick();
    if (afterClick) afterClick();
  };
  return Append(page, button);
}

BetterSliderElement* Game::AddSlider(UIPoint position, float value) {
  BetterSliderElement* slider = UI().CreateSlider(position, kWhite, this);
  slider->SetTrackSize(400, 20);
  slider->SetKnobSize(80, 80);
  slider->SetValue(value);
  return Append(&optionsElements, slider);
}

void Game::PlayClick() { sounds.PlayClick(Volumes()); }
