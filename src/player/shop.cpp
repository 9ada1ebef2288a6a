/*
 * Keeps the shop's items, prices and page state. The items are built from a fixed table and
 * `selected` points into them, so the two are reset together. Gold, health and guns are read
 * through a player pointer that may be null between games, when gold and health show as 0.
 */
#include "player/shop.h"

#include "audio/play_from_start.h"
#include "player/player.h"
#include "ui/blink.h"
#include "ui/ui_manager.h"

namespace {

constexpr const char* kClickFile = "Assets/Audio/WorldSounds/UI_Error_Zap_Reverse_stereo.wav";

}  // namespace

Shop::Shop(UIManager* manager, gpu::Device* gpuDevice, std::function<VolumeSettings()> optionVolumes)
    : uiManager(manager), device(gpuDevice), volumes(std::move(optionVolumes)) {}

Shop::~Shop() { Teardown(); }

void Shop::Initialize(int32_t width, int32_t height, platform::AudioEngine* engine) {
  CreateItems();
  clickSound = std::make_unique<platform::SoundEffect>(engine, kClickFile);
  clickInstance = clickSound->CreateInstance();
  clickInstance->SetVolume(volumes().MusicVolume());
  BuildPage(width, height);
}

void Shop::CreateItems() {
  items.clear();
  // Bound by reference because each item stores the row's address; a copy would be gone after its
  // turn of the loop.
  for (const ShopItemRow& row : kShopItems) items[row.key] = {&row, row.startPrice};
  selected = &items.at(EmptySelection().key);
}

void Shop::SetVisible(bool show) {
  for (BaseUIElement* element : elements) {
    element->SetVisible(show);
    // Buttons are disabled along with hiding, so an unseen page takes no presses.
    if (auto* button = dynamic_cast<BetterButtonElement*>(element)) button->SetEnabled(show);
  }
  if (!show) return;
  goldText->SetText("$: " + std::to_string(Gold()));
  healthText->SetText("Hp: " + std::to_string(player ? player->health : 0));
}

// SetVisible treats all elements alike, so the first one speaks for the page.
bool Shop::IsVisible() const { return !elements.empty() && elements.front()->IsVisible(); }

void Shop::ResetSelection() {
  selected = &items.at(EmptySelection().key);
  Refresh();
}

void Shop::Update(float dt) { prompt->color.a = StepBlink(blinkAlpha, blinkRising, dt); }

void Shop::UseGamepadWording() { prompt->SetText("Press B to start a new round"); }

void Shop::EndGame() {
  // Drops the borrowed pointer so that the shop does not reach into a finished game's player.
  player = nullptr;
  for (auto& [key, item] : items) item.price = item.row->startPrice;
  machineGunUpgrades = subMachineGunUpgrades = 0;
}

void Shop::Teardown() {
  // Cleared first, since the items it points into are destroyed next.
  selected = nullptr;
  items.clear();
  clickInstance.reset();
  clickSound.reset();
}

const ShopItem* Shop::Item(const std::string& key) const {
  const auto found = items.find(key);
  return found == items.end() ? nullptr : &found->second;
}

// Returns the first gun of that kind, still owned by the player, or null without a player or such
// a gun.
Weapon* Shop::OwnedGun(WeaponKind kind) const {
  if (!player) return nullptr;
  for (const auto& weapon : player->weapons)
    if (weapon->kind == kind) return weapon.get();
  return nullptr;
}

int32_t Shop::Gold() const { return player ? player->gold : 0; }

void Shop::PlayClick() {
  if (clickInstance) PlayFromStart(*clickInstance, volumes().EffectsVolume());
}
