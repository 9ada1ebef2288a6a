// The shop between rounds: a full-screen page where gold buys the two
// stronger guns, upgrades of the guns and the melee blow, a health refill,
// an ammunition refill and the decoy (player/shop_items.h holds one row per
// item). One button per item selects it (its description, stats and price
// show); the buy button buys the selection.
//
// Ownership: the page's elements belong to the UIManager and stay valid until
// its Shutdown; the shop keeps plain pointers. The items belong to `items`;
// `selected` points into it and is never null after Initialize. `player` is
// the running game's player, set by the world set-up and cleared by
// EndGame at its tear-down; without a player every rule sees 0 gold and
// buys nothing. Prices are whole gold; dt is seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/volume_settings.h"
#include "platform/audio_engine.h"
#include "platform/audio_sound_effect.h"
#include "platform/gpu.h"
#include "player/shop_items.h"
#include "player/weapon.h"
#include "ui/ui_types.h"

class BaseUIElement;
class BetterButtonElement;
class BetterImageElement;
class BetterTextElement;
class Player;
class UIManager;

// The cost text's colours: more than the gold held, covered by it, and
// not for sale at the moment (the buy button is off).
inline constexpr UIColor kCostTooHigh{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr UIColor kCostCovered{0.0f, 0.5019608f, 0.0f, 1.0f};
inline constexpr UIColor kCostUnavailable{0.5019608f, 0.5019608f, 0.5019608f, 1.0f};

struct ShopItem {
  const ShopItemRow* row = nullptr;
  int32_t price = 0;  // gold needed for the next purchase
};

class Shop {
 public:
  // volumes gives the options' volumes whenever the click plays.
  Shop(UIManager* uiManager, gpu::Device* device, std::function<VolumeSettings()> volumes);
  ~Shop();
  Shop(const Shop&) = delete;
  Shop& operator=(const Shop&) = delete;

  // Creates the eight items, the click sound and the hidden page laid out
  // for width x height.
  void Initialize(int32_t width, int32_t height, platform::AudioEngine* engine);
  // Shows or hides the whole page; showing enables every button and writes
  // the player's gold and health.
  void SetVisible(bool show);
  bool IsVisible() const;
  // Back to the empty selection, with the page's texts, the buy button
  // (off) and the preview (none) to match, so a new visit shows nothing
  // of the last one's.
  void ResetSelection();
  // The prompt's blink, every frame of a visit.
  void Update(float dt);
  void UseGamepadWording();

  // The item buttons' and the buy button's actions (without the click).
  void Select(const std::string& key);
  void Buy();
  // Rewrites every text of the page from the selection and the player.
  void Refresh();

  // The world's tear-down: no player, the starting prices and no upgrades
  // counted, so the next game's shop starts as the first one did.
  void EndGame();
  // Frees the items and the click sound (the elements went with the UIManager).
  void Teardown();

  const ShopItem* Item(const std::string& key) const;
  // Null when the player does not own a gun of kind.
  Weapon* OwnedGun(WeaponKind kind) const;
  // The first purchase unlocks the gun (appended after the guns owned);
  // every later one is an upgrade counted in upgrades.
  void UpgradeGun(WeaponKind kind, int32_t& upgrades);

  Player* player = nullptr;
  std::vector<BaseUIElement*> elements;  // creation order; the title first
  BetterTextElement* title = nullptr;
  BetterTextElement* descriptionText = nullptr;
  BetterTextElement* costText = nullptr;
  BetterTextElement* prompt = nullptr;
  BetterTextElement* statsText = nullptr;
  BetterTextElement* goldText = nullptr;
  BetterTextElement* healthText = nullptr;
  BetterImageElement* background = nullptr;
  BetterButtonElement* buyButton = nullptr;
  int32_t machineGunUpgrades = 0;
  int32_t subMachineGunUpgrades = 0;
  float blinkAlpha = 0.5f;
  bool blinkRising = true;
  std::map<std::string, ShopItem> items;  // keyed by the item's name
  ShopItem* selected = nullptr;
  int32_t previewNumber = 0;  // the renderer's preview of the selection; 0 none

 private:
  void CreateItems();
  void BuildPage(int32_t width, int32_t height);
  BetterTextElement* AddText(UIPoint position, const std::string& text, const std::string& font, UIColor color);
  // A button of the common faces whose click plays the shop's click, then
  // runs action.
  BetterButtonElement* AddButton(const std::string& caption, UIPoint size, UIPoint position,
                                 std::function<void()> action);
  void PlayClick();
  void ApplyPurchase();
  void Pay();
  int32_t Gold() const;

  UIManager* uiManager;
  gpu::Device* device;
  std::function<VolumeSettings()> volumes;
  std::unique_ptr<platform::SoundEffect> clickSound;
  std::unique_ptr<platform::SoundEffectInstance> clickInstance;
};
