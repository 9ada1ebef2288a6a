// The shop's page: the texts, the background, a button per item for sale
// and the buy button, all hidden, laid out for the game's width and height.
// Positions are computed in float and cut towards zero to whole pixels.
#include "player/shop.h"
#include "ui/button_faces.h"
#include "ui/ui_manager.h"

namespace {

// The cast drops the fraction, so 355.9 becomes 355 and -0.5 becomes 0.
inline int32_t Trunc(float value) { return static_cast<int32_t>(value); }

constexpr UIColor kPromptColor{0.9607844f, 0.9607844f, 0.9607844f, 1.0f};
constexpr UIColor kGoldColor{1.0f, 0.8431373f, 0.0f, 1.0f};
constexpr UIColor kHealthColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

// Each element is appended to `elements` as it is created, so the order of these calls is the
// order of that list and the title has to stay first. The description, stats, prompt, gold and
// health texts sit at fixed pixels; the other positions follow the width or height, apart from the
// title's y.
void Shop::BuildPage(int32_t width, int32_t height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  title = AddText({Trunc(w * 0.5f - 175), 10}, "Shop", "Coalition_72", kWhite);
  descriptionText = AddText({750, 200}, "", "Coalition_22", kWhite);
  costText = AddText({Trunc(w * 0.5f - 150), Trunc(h * 0.8f)}, "Cost: ", "Coalition_22", kWhite);
  prompt = AddText({600, 1020}, "Press 'e' to start a new round", "Coalition_22", kPromptColor);
  statsText = AddText({750, 700}, "", "Coalition_22", kWhite);
  goldText = AddText({100, 800}, "$: ", "Cyberdyne_45", kGoldColor);
  healthText = AddText({100, 900}, "+: ", "Cyberdyne_45", kHealthColor);
  // The image is created without one of the Add helpers, so it has to be put into `elements` by
  // hand below.
  background = uiManager->CreateImage({0, 0}, "DrawingStuff/scifi_screen.dds", kWhite, 0, device);
  background->SetSize(width, height);
  elements.push_back(background);

  for (const ShopItemRow& row : kShopItems) {
    if (!row.forSale) continue;
    // On a 1920 x 1080 page the M16 button, with offset {-125, -180}, lands at 480 - 125 = 355
    // across and 540 - 180 = 360 down.
    const UIPoint at{Trunc(w * 0.25f + static_cast<float>(row.buttonOffset.x)),
                     Trunc(h * 0.5f + static_cast<float>(row.buttonOffset.y))};
    // The lambda copies the key's pointer, which stays good because the table's strings live for
    // the whole run.
    AddButton(row.key, row.buttonSize, at, [this, key = row.key] { Select(key); });
  }
  // The caption is only a start value, since Select and Refresh rewrite the label. The 150 taken
  // off is half of the button's width of 300.
  buyButton = AddButton("Upgrade", {300, 60}, {Trunc(w * 0.5f - 150), Trunc(h * 0.85f)}, [this] { Buy(); });
}

BetterTextElement* Shop::AddText(UIPoint position, const std::string& text, const std::string& font,
                                 UIColor color) {
  BetterTextElement* element = uiManager->CreateText(position, text, color, font, false);
  elements.push_back(element);
  return element;
}

BetterButtonElement* Shop::AddButton(const std::string& caption, UIPoint size, UIPoint position,
                                     std::function<void()> action) {
  BetterButtonElement* button = uiManager->CreateButton(position, kWhite, device, caption, kWhite, "Coalition_22");
  for (int face = 0; face < 3; ++face) button->SetStateTexture(face, kButtonFaces[face]);
  button->SetSize(size);
  // The action moves into the closure, so it lives as long as the button's handler. The closure
  // also holds `this`, so the shop must still exist whenever the button is clicked.
  button->onClick = [this, action = std::move(action)] {
    PlayClick();
    action();
  };
  elements.push_back(button);
  return button;
}
