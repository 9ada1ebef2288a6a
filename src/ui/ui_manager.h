// The UIManager: owner of every 2D element, the sprite fonts, the textures
// check boxes and sliders share and the mouse-pointer image.
//
// Elements made by the Create operations stay valid until Shutdown (or the
// manager's destruction); pages and the HUD keep plain pointers to them.
// The element list is the draw order, front-most first: texts, buttons,
// sliders and check boxes go in at the front (the newest in front), images
// at the back (the newest behind). Drawn in one sprite batch with a "less"
// depth test and every sprite at depth 0, the first sprite to reach a pixel
// stays in front. Fonts and shared textures that fail to load are reported
// in an error box; the elements that need them then draw without them.
//
// Elements are found by their "page.element" name, and pages (named lists
// of elements shown and hidden together) are kept here by page name, so
// the screens and the script runner's report reach them the same way. The
// lists hold pointers into the element list and go with it at Shutdown.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/button_element.h"
#include "ui/check_box_element.h"
#include "ui/image_element.h"
#include "ui/slider_element.h"
#include "ui/text_element.h"

// One page's elements, shown and hidden together. The first element is the
// one whose visibility tells whether the page is showing.
using ElementList = std::vector<BaseUIElement*>;
inline bool IsShown(const ElementList& page) { return !page.empty() && page.front()->IsVisible(); }
inline void ShowElements(const ElementList& page, bool show) {
  for (BaseUIElement* element : page) element->SetVisible(show);
}

class UIManager {
 public:
  UIManager() = default;
  ~UIManager();
  UIManager(const UIManager&) = delete;
  UIManager& operator=(const UIManager&) = delete;

  // Loads the shared textures, the pointer image and the fonts from the
  // working directory. Always true: failed files are only reported.
  bool Initialize(const InputState* inputState, gpu::Device* gpuDevice, gpu::DeviceContext* context, int32_t width,
                  int32_t height);
  void Shutdown();

  // Null when no font was loaded under key.
  const SpriteFont* GetFont(const std::string& key);

  BetterTextElement* CreateText(UIPoint position, const std::string& text, UIColor color, const std::string& font,
                                bool visible);
  BetterImageElement* CreateImage(UIPoint position, const std::string& path, UIColor color, int unused,
                                  gpu::Device* imageDevice);
  BetterButtonElement* CreateButton(UIPoint position, UIColor color, gpu::Device* buttonDevice,
                                    const std::string& labelText, UIColor labelColor, const std::string& labelFont);
  BetterSliderElement* CreateSlider(UIPoint position, UIColor color, const void* owner);
  BetterCheckBoxElement* CreateCheckBox(UIPoint position, UIColor color);

  // Every element's Update, in list order; elements created by a callback
  // during the pass are updated from the next pass on.
  void UpdateElements(const platform::GamePad::State& padState, const platform::GamePadButtonStateTracker& padTracker);
  void UpdateCursor();
  void DrawCursor(SpriteBatch& batch);
  void Draw(SpriteBatch& batch);

  // The element of that full name, else the one whose part after the
  // page's dot is name (the pages keep those parts unique); null when none.
  BaseUIElement* Find(std::string_view name) const;
  // The page's list, made empty on first use; FindPage gives null instead.
  ElementList& Page(const std::string& pageName) { return pages[pageName]; }
  const ElementList* FindPage(const std::string& pageName) const;

  const std::vector<std::unique_ptr<BaseUIElement>>& Elements() const { return elements; }
  BetterImageElement* GetCursorImage() { return cursorImage.get(); }

  const InputState* input = nullptr;
  gpu::Device* device = nullptr;
  gpu::DeviceContext* deviceContext = nullptr;
  int32_t windowWidth = 0, windowHeight = 0;
  std::shared_ptr<gpu::ShaderResourceView> checkBoxTexture, checkBoxHoverTexture, checkMarkTexture;
  std::shared_ptr<gpu::ShaderResourceView> sliderTrackTexture, sliderFillTexture, sliderKnobTexture;

 private:
  void LoadSharedTextures();
  void LoadFonts();
  template <class Element>
  Element* AddInFront(std::unique_ptr<Element> element);

  std::vector<std::unique_ptr<BaseUIElement>> elements;  // front-most first
  std::map<std::string, std::unique_ptr<SpriteFont>> fonts;
  std::map<std::string, ElementList> pages;
  std::unique_ptr<BetterImageElement> cursorImage;
};
