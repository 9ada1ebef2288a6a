/*
 * Creates elements through the UIManager and gives them the pages' common look. Each kind is made
 * and set up by its own method, then passed once through Add, which names it and puts it on the
 * page's list, so a list keeps the order of creation.
 */
#include "app/page_builder.h"

#include "ui/button_faces.h"

PageBuilder::PageBuilder(UIManager& manager, std::string page, std::function<void()> buttonClick)
    : ui(manager), pageName(std::move(page)), click(std::move(buttonClick)) {}

// The copy shares the UIManager and the click callback; this builder goes on listing its elements.
PageBuilder PageBuilder::Unlisted() const {
  PageBuilder unlisted = *this;
  unlisted.listed = false;
  return unlisted;
}

template <class Element>
Element* PageBuilder::Add(const std::string& name, Element* element) {
  if (!name.empty()) element->name = pageName + "." + name;
  if (listed) ui.Page(pageName).push_back(element);
  return element;
}

BetterTextElement* PageBuilder::Text(const std::string& name, UIPoint position, const std::string& text,
                                     const std::string& font, UIColor color) {
  return Add(name, ui.CreateText(position, text, color, font, false));
}

BetterImageElement* PageBuilder::Image(const std::string& name, UIPoint position, const std::string& file) {
  return Add(name, ui.CreateImage(position, file, kWhite, 0, ui.device));
}

BetterImageElement* PageBuilder::Image(const std::string& name, UIPoint position, const std::string& file,
                                       UIPoint size, UIColor color) {
  // The shorter overload has already named and listed the image, so it must not go through Add
  // again here.
  BetterImageElement* image = Image(name, position, file);
  image->SetSize(size);
  image->SetColor(color);
  return image;
}

BetterButtonElement* PageBuilder::Button(const std::string& name, UIPoint position, const std::string& caption,
                                         std::function<void()> action, std::function<void()> afterClick) {
  BetterButtonElement* button = ui.CreateButton(position, kWhite, ui.device, caption, kWhite, "Coalition_22");
  for (int face = 0; face < 3; ++face) button->SetStateTexture(face, kButtonFaces[face]);
  button->SetSize({400, 120});
  // The button gets its own copy of click, so it works after a temporary builder is gone. action
  // and click are called untested and must not be empty; only afterClick may be.
  button->onClick = [click = click, action = std::move(action), afterClick = std::move(afterClick)] {
    action();
    click();
    if (afterClick) afterClick();
  };
  return Add(name, button);
}

BetterSliderElement* PageBuilder::Slider(const std::string& name, UIPoint position, float value,
                                         const void* owner) {
  BetterSliderElement* slider = ui.CreateSlider(position, kWhite, owner);
  slider->SetTrackSize(400, 20);
  slider->SetKnobSize(80, 80);
  slider->SetValue(value);
  return Add(name, slider);
}
