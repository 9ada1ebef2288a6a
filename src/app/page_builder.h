// Makes one page's elements through the UIManager: each element is made
// hidden, named "page.element" (unnamed when given no name) and, unless
// the builder is unlisted, added to the page's list in the UIManager (the
// list shows and hides together).
//
// The builder only holds references: the UIManager must outlive it, and
// the elements it returns follow the UIManager's rules (valid until its
// Shutdown). Positions and sizes are pixels of the 1920 x 1080 layout.
#pragma once

#include <functional>
#include <string>

#include "ui/ui_manager.h"

class PageBuilder {
 public:
  // click plays the menus' click sound after a button's action.
  PageBuilder(UIManager& ui, std::string pageName, std::function<void()> click);

  // The same page's names, without joining its list: elements the page
  // shows one by one.
  PageBuilder Unlisted() const;

  BetterTextElement* Text(const std::string& name, UIPoint position, const std::string& text,
                          const std::string& font, UIColor color = kWhite);
  BetterImageElement* Image(const std::string& name, UIPoint position, const std::string& file);
  BetterImageElement* Image(const std::string& name, UIPoint position, const std::string& file, UIPoint size,
                            UIColor color = kWhite);
  // The menus' common button: its action, the click sound, then afterClick
  // (the world's set-up or tear-down, which the sound goes before).
  BetterButtonElement* Button(const std::string& name, UIPoint position, const std::string& caption,
                              std::function<void()> action, std::function<void()> afterClick = {});
  BetterSliderElement* Slider(const std::string& name, UIPoint position, float value, const void* owner);

 private:
  template <class Element>
  Element* Add(const std::string& name, Element* element);

  UIManager& ui;
  std::string pageName;
  std::function<void()> click;
  bool listed = true;
};
