#include "player/shop.h"

#include "audio/play_from_start.h"
#include "player/player.h"
#include "ui/blink.h"
#include "ui/ui_manager.h"

namespace {

struct ItemRecord {
  const char* key;
  ShopItemKind kind;
  int32_t startingPrice;
  const char* description;
};

// The eight items in creation order. The blanks before the line breaks
// belong to the texts.
constexpr ItemRecord kItems[] = {
    {"M16", ShopItemKind::MachineGun, 50,
     "The go-to gun for Big Bot Blasting. \nAnything on the wrong side of this is \ngonna have a bad day."},
    {"MP5", ShopItemKind::SubMachineGun, 50,
     "Spray'n'pray at its' finest. \nMow down those suckers as they try to rush you \nand be sure to thank them "
     "for the free points."},
    {"Glock-18", ShopItemKind::Pistol, 50,
     "Your trusty sidekick. Use those sights to \npick off headshots, or hold down the trigger to \nstop those "
     "bots in their tracks. \nTake care of this gun, and \nit'll take care of you."},
    {"Melee", ShopItemKind::Melee, 50, "Increase Melee Attack Damage"},
    {"NULL", ShopItemKind::None, 0, "Select A Weapon Type see its description"},
    {"Ammo", ShopItemKind::Ammo, 50, "Replenish Ammo to Max Capacity"},
    {"Health", ShopItemKind::Health, 50, "Replenish Health back to Max"},
    {"Super", ShopItemKind::Super, 100,
     "Makes a copy of yourself that the bad guys \nwill shoot at for a while. Very handy for \ngetting out of tough "
     "scrapes. Y'know for \nsuper-advanced killing machines these guys \naren't really all that smart, huh?"},
};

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
  for (const ItemRecord& record : kItems) items[record.key] = {record.startingPrice, record.kind, record.description};
  selected = &items.at("NULL");
}

void Shop::SetVisible(bool show) {
  for (BaseUIElement* element : elements) {
    element->SetVisible(show);
    if (auto* button = dynamic_cast<BetterButtonElement*>(element)) button->SetEnabled(show);
  }
  if (!show) return;
  goldText->SetText("$: " + std::to_string(Gold()));
  healthText->SetText("Hp: " + std::to_string(player ? player->health : 0));
}

bool Shop::IsVisible() const { return !elements.empty() && elements.front()->IsVisible(); }

void Shop::ResetSelection() {
  selected = &items.at("NULL");
  Refresh();
}

void Shop::Update(float dt) { prompt->color.a = StepBlink(blinkAlpha, blinkRising, dt); }

void Shop::UseGamepadWording() { prompt->SetText("Press B to start a new round"); }

void Shop::EndGame() {
  player = nullptr;
  for (const ItemRecord& record : kItems)
    if (const auto found = items.find(record.key); found != items.end()) found->second.price = record.startingPrice;
  machineGunUpgrades = subMachineGunUpgrades = 0;
}

void Shop::Teardown() {
  selected = nullptr;
  items.clear();
  clickInstance.reset();
  clickSound.reset();
}

const ShopItem* Shop::Item(const std::string& key) const {
  const auto found = items.find(key);
  return found == items.end() ? nullptr : &found->second;
}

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
