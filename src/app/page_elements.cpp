// The element helpers the pages the Game still builds itself use: each
// makes one hidden, unnamed element through a PageBuilder and, given a
// page, appends it to that list.
#include "app/game.h"
#include "app/page_builder.h"

namespace {

// A null page leaves the element on no list, so showing or hiding a page does not reach it and the
// caller has to do that through the returned pointer.
template <class Element>
Element* Append(ElementList* page, Element* element) {
  if (page) page->push_back(element);
  return element;
}

}  // namespace

// The empty page name is never looked up, because an unlisted builder does not touch the
// UIManager's lists. The click callback holds this and is copied into each button, so the Game
// must outlive their clicks.
PageBuilder Game::UnnamedElements() { return PageBuilder(UI(), "", [this] { PlayClick(); }).Unlisted(); }

BetterTextElement* Game::AddText(ElementList* page, UIPoint position, const std::string& text,
                                 const std::string& font, UIColor color) {
  return Append(page, UnnamedElements().Text("", position, text, font, color));
}

BetterImageElement* Game::AddImage(ElementList* page, UIPoint position, const std::string& file) {
  return Append(page, UnnamedElements().Image("", position, file));
}

BetterImageElement* Game::AddImage(ElementList* page, UIPoint position, const std::string& file, UIPoint size,
                                   UIColor color) {
  return Append(page, UnnamedElements().Image("", position, file, size, color));
}

BetterButtonElement* Game::AddButton(ElementList* page, UIPoint position, const std::string& caption,
                                     std::function<void()> action, std::function<void()> afterClick) {
  return Append(page, UnnamedElements().Button("", position, caption, std::move(action), std::move(afterClick)));
}

// Unlike the other helpers it takes no page: its sliders go on the options page, with this Game as
// their owner.
BetterSliderElement* Game::AddSlider(UIPoint position, float value) {
  return Append(&optionsElements, UnnamedElements().Slider("", position, value, this));
}

void Game::PlayClick() { sounds.PlayClick(Volumes()); }
