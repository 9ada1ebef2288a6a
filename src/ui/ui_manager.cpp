/*
 * Creates the UI's elements, owns them with the fonts and textures they borrow, and passes updates
 * and drawing on to them. Initialize must run first, because the create functions copy the input
 * pointer, fonts and shared textures into each new element as plain pointers. Each frame's work
 * then goes through UpdateElements, UpdateCursor and the draw calls, which walk one list. The
 * pointer image is kept outside that list and is updated and drawn by its own calls.
 */
#include "ui/ui_manager.h"

#include "ui/ui_errors.h"
#include "ui/ui_texture.h"

namespace {

struct FontFile {
  const char* key;
  const char* path;
};
// Callers ask for a font by key, which can differ from the file's name: "Coalition_22" opens
// Cyberdyne_22.spritefont.
constexpr FontFile kFonts[] = {
    {"Coalition_22", "Assets/Fonts/Cyberdyne_22.spritefont"}, {"ComicSans", "DrawingStuff/ComicSans.spritefont"},
    {"Coalition_14", "Assets/Fonts/Cyberdyne_14.spritefont"}, {"Coalition_18", "Assets/Fonts/Cyberdyne_18.spritefont"},
    {"Coalition_24", "Assets/Fonts/Cyberdyne_24.spritefont"}, {"Coalition_72", "Assets/Fonts/Cyberdyne_72.spriteFont"},
    {"Cyberdyne_45", "Assets/Fonts/Cyberdyne_45.spritefont"}, {"GameOver", "Assets/Fonts/GameOver100.spritefont"},
    {"GameOver150", "Assets/Fonts/GameOver150.spritefont"},
};

template <class Element>
std::unique_ptr<Element> MakeElement(UIPoint position, UIColor color) {
  auto element = std::make_unique<Element>();
  element->position = position;
  element->color = color;
  return element;
}

// The texture's own size placed at position: 40 x 20 texels at (100, 50) give {100, 50, 140, 70}.
// A null texture, as after a failed load, gives an empty rectangle at position.
UIRect NaturalRect(const gpu::ShaderResourceView* texture, UIPoint position) {
  int32_t width = 0, height = 0;
  if (texture) UITextureSize(*texture, width, height);
  return RectAt(position, width, height);
}

}  // namespace

// Calling Shutdown earlier as well does no harm: the second call finds empty containers and null
// pointers.
UIManager::~UIManager() { Shutdown(); }

bool UIManager::Initialize(const InputState* inputState, gpu::Device* gpuDevice, gpu::DeviceContext* context,
                           int32_t width, int32_t height) {
  // These are stored before any loading because the loaders use device and the pointer image is
  // placed from input. Neither may be null, as both are dereferenced below.
  input = inputState;
  device = gpuDevice;
  deviceContext = context;
  windowWidth = width;
  windowHeight = height;
  LoadSharedTextures();
  cursorImage = std::make_unique<BetterImageElement>();
  cursorImage->device = device;
  cursorImage->position = CursorPoint(*input);
  cursorImage->visible = true;
  cursorImage->SetTexture("DrawingStuff/NewCursor.dds");
  cursorImage->SetSize(25, 32);
  cursorImage->name = "ui.cursorImage";
  LoadFonts();
  return true;
}

void UIManager::LoadSharedTextures() {
  const struct {
    // A reference to the manager's own member, so a successful load fills that member directly.
    std::shared_ptr<gpu::ShaderResourceView>& view;
    const char* path;
    const char* failure;
  } files[] = {
      {checkBoxTexture, "DrawingStuff/CheckBoxImages/SquareButton.dds", "Failed To Create Check Box Background"},
      {checkBoxHoverTexture, "DrawingStuff/CheckBoxImages/SquareButtonPressed.dds",
       "Failed To Create Check Box Background Mouse Over"},
      {checkMarkTexture, "DrawingStuff/CheckBoxImages/CheckBoxCheckMark2.dds", "Failed To Create Check Mark"},
      {sliderTrackTexture, "DrawingStuff/SliderImages/SliderBackground2.dds", "Failed To Create Slider Background"},
      {sliderFillTexture, "DrawingStuff/SliderImages/SliderForeground2.dds", "Failed To Create Slider Foreground"},
      {sliderKnobTexture, "DrawingStuff/SliderImages/SliderKnob.png", "Failed To Create Slider Knob"},
  };
  for (const auto& file : files) {
    std::string error;
    // A failure is shown and the loop goes on, so one missing file does not keep the others from
    // loading.
    if (!LoadUITexture(*device, file.path, file.view, error)) ShowUIError(std::string(file.failure) + "\n" + error);
  }
}

void UIManager::LoadFonts() {
  for (const FontFile& file : kFonts) {
    std::string error;
    // A failed load leaves a null entry under the key, so GetFont answers null for it just as for
    // an unknown key.
    fonts[file.key] = SpriteFont::Load(*device, file.path, &error);
    if (!fonts[file.key]) ShowUIError("Failed To Load Font " + std::string(file.key) + "\n" + error);
  }
}

// Users go before what they use: pages point into elements, and elements hold plain pointers to
// the shared textures and fonts, so those are released last.
void UIManager::Shutdown() {
  pages.clear();
  elements.clear();
  cursorImage.reset();
  for (auto* texture : {&checkBoxTexture, &checkBoxHoverTexture, &checkMarkTexture, &sliderTrackTexture,
                        &sliderFillTexture, &sliderKnobTexture})
    texture->reset();
  fonts.clear();
}

const SpriteFont* UIManager::GetFont(const std::string& key) {
  // Uses find rather than operator[], which would add an empty entry for each unknown key.
  const auto found = fonts.find(key);
  return found == fonts.end() ? nullptr : found->second.get();
}

BaseUIElement* UIManager::Find(std::string_view name) const {
  // Splits at the first dot, so "menu.start.label" answers to its full name or to "start.label",
  // but not to "label". An element without a name never matches, even when the name asked for is
  // empty.
  const auto named = [name](const BaseUIElement& element) {
    const std::string_view full = element.name;
    const size_t dot = full.find('.');
    return !full.empty() && (full == name || (dot != std::string_view::npos && full.substr(dot + 1) == name));
  };
  if (cursorImage && named(*cursorImage)) return cursorImage.get();
  for (const auto& element : elements)
    if (named(*element)) return element.get();
  return nullptr;
}

const ElementList* UIManager::FindPage(const std::string& pageName) const {
  const auto found = pages.find(pageName);
  return found == pages.end() ? nullptr : &found->second;
}

template <class Element>
Element* UIManager::AddInFront(std::unique_ptr<Element> element) {
  // Taken before the move, which leaves element null. Inserting at the front shifts only the
  // owning pointers; the elements stay where they are in memory, so pointers handed out earlier
  // remain valid.
  Element* added = element.get();
  elements.insert(elements.begin(), std::move(element));
  return added;
}

BetterTextElement* UIManager::CreateText(UIPoint position, const std::string& text, UIColor color,
                                         const std::string& font, bool visible) {
  auto element = MakeElement<BetterTextElement>(position, color);
  element->text = text;
  // An unknown key gives a null font, and the text then draws nothing.
  element->font = GetFont(font);
  element->visible = visible;
  return AddInFront(std::move(element));
}

BetterImageElement* UIManager::CreateImage(UIPoint position, const std::string& path, UIColor color, int,
                                           gpu::Device* imageDevice) {
  auto element = MakeElement<BetterImageElement>(position, color);
  element->device = imageDevice;
  element->path = path;
  element->SetTexture(path);
  BetterImageElement* added = element.get();
  // Goes to the end of the list, unlike the other kinds, so a new image lies behind everything
  // created before it.
  elements.push_back(std::move(element));
  return added;
}

BetterButtonElement* UIManager::CreateButton(UIPoint position, UIColor color, gpu::Device* buttonDevice,
                                             const std::string& labelText, UIColor labelColor,
                                             const std::string& labelFont) {
  auto element = MakeElement<BetterButtonElement>(position, color);
  element->device = buttonDevice;
  element->input = input;
  // The button owns its label, which is never put in elements. Find and the manager's update and
  // draw loops therefore do not reach it directly. It starts at the button's own position.
  element->label = MakeElement<BetterTextElement>(position, labelColor);
  element->label->text = labelText;
  element->label->font = GetFont(labelFont);
  return AddInFront(std::move(element));
}

BetterSliderElement* UIManager::CreateSlider(UIPoint position, UIColor color, const void* owner) {
  auto element = MakeElement<BetterSliderElement>(position, color);
  element->owner = owner;
  element->input = input;
  // Plain pointers into textures the manager holds, copied once: a slider created before the
  // textures are loaded keeps null pointers and empty rectangles. The three rectangles share one
  // top-left corner but may differ in size.
  element->trackTexture = sliderTrackTexture.get();
  element->fillTexture = sliderFillTexture.get();
  element->knobTexture = sliderKnobTexture.get();
  element->trackRect = NaturalRect(element->trackTexture, position);
  element->fillRect = NaturalRect(element->fillTexture, position);
  element->knobRect = NaturalRect(element->knobTexture, position);
  return AddInFront(std::move(element));
}

BetterCheckBoxElement* UIManager::CreateCheckBox(UIPoint position, UIColor color) {
  auto element = MakeElement<BetterCheckBoxElement>(position, color);
  element->device = device;
  element->input = input;
  element->boxTexture = checkBoxTexture.get();
  element->boxHoverTexture = checkBoxHoverTexture.get();
  element->checkTexture = checkMarkTexture.get();
  // The box texture alone sets the rectangle; the hover and check textures do not affect its size.
  element->rect = NaturalRect(element->boxTexture, position);
  return AddInFront(std::move(element));
}

void UIManager::UpdateElements(const platform::GamePad::State& padState,
                               const platform::GamePadButtonStateTracker& padTracker) {
  // Walks a copy of the pointers because an Update may create elements, and inserting into
  // elements would invalidate iterators of a loop running over it. No element may be destroyed
  // during the pass, since the copy would still point to it.
  std::vector<BaseUIElement*> pass;
  pass.reserve(elements.size());
  for (const auto& element : elements) pass.push_back(element.get());
  for (BaseUIElement* element : pass) element->Update(padState, padTracker);
}

void UIManager::UpdateCursor() {
  // Before Initialize and after Shutdown there is no pointer image, so input is not touched then.
  if (cursorImage) cursorImage->SetPosition(CursorPoint(*input));
}

void UIManager::DrawCursor(SpriteBatch& batch) {
  if (cursorImage) cursorImage->Draw(batch);
}

void UIManager::Draw(SpriteBatch& batch) {
  for (const auto& element : elements) element->Draw(batch);
}
