// The head-up display of the playing frame: the display's own list (page
// "hud": texts, icons, the health bar, the background and the low-health
// overlay), the elements it shows one by one (the reticle, the reloading
// icon, the weapon and buff icons, the banners), the hit-indicator arrows
// (page "hitIndicators") and the boss bar (page "bossBar").
//
// Built once with the pages, every element hidden; the element pointers
// follow the UIManager's rules (valid until its Shutdown). Positions are
// pixels of the 1920 x 1080 layout, times seconds of game time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "audio/volume_settings.h"
#include "player/weapon_kinds.h"
#include "ui/ui_manager.h"

class Player;
struct Weapon;

class Hud {
 public:
  // round is the round flow's round number; volumes gives the sound options.
  Hud(UIManager& ui, int32_t width, int32_t height, const uint32_t& round, std::function<VolumeSettings()> volumes);

  // The list, the reticle and the icon of the weapon in hand (the pistol's
  // without one); show false hides all three icons.
  void Show(bool show, const Weapon* inHand);
  void ShowHitIndicators(bool show) { ShowElements(hitIndicators, show); }
  void ShowBossBar(bool show) { ShowElements(bossBar, show); }
  // Everything the display draws over the arena, banners included.
  void HideAll();
  void UseGamepadWording();

  // The per-step refresh (hud.cpp): the reloading icon and the reticle;
  // every text, icon, arrow and overlay with the spawner's enemy count; the
  // boss bar's fill.
  void RefreshReloading(const Player& displayedPlayer, float dt);
  void Refresh(const Player& displayedPlayer, size_t enemiesLeft, float dt);
  void RefreshBossBar(float bossHealth, float bossMaxHealth);
  // Only the icon of the weapon kind in hand shows; show false hides all three.
  void ShowWeaponIcon(WeaponKind kind, bool show);

  ElementList& elements;
  ElementList& hitIndicators;
  ElementList& bossBar;
  // Hit-indicator arrows.
  BetterImageElement* downArrow = nullptr;
  BetterImageElement* upArrow = nullptr;
  BetterImageElement* leftArrow = nullptr;
  BetterImageElement* rightArrow = nullptr;
  // Texts.
  BetterTextElement* enemiesLeftText = nullptr;
  BetterTextElement* healthText = nullptr;
  BetterTextElement* totalTimeText = nullptr;
  BetterTextElement* damageBuffText = nullptr;
  BetterTextElement* ammoBuffText = nullptr;
  BetterTextElement* freezeText = nullptr;
  BetterTextElement* goldText = nullptr;
  BetterTextElement* ammoText = nullptr;
  BetterTextElement* roundText = nullptr;
  BetterTextElement* countdownText = nullptr;
  BetterTextElement* shopPromptText = nullptr;
  BetterTextElement* surviveText = nullptr;
  BetterTextElement* pointsText = nullptr;
  BetterTextElement* decoyKeyText = nullptr;
  // Images.
  BetterImageElement* enemyIcon = nullptr;
  BetterImageElement* healthIcon = nullptr;
  BetterImageElement* healthBarFill = nullptr;
  BetterImageElement* healthBarBack = nullptr;
  BetterImageElement* damageBuffIcon = nullptr;
  BetterImageElement* ammoBuffIcon = nullptr;
  BetterImageElement* freezeIcon = nullptr;
  BetterImageElement* decoyIcon = nullptr;
  BetterImageElement* reticle = nullptr;
  BetterImageElement* reloadingIcon = nullptr;
  BetterImageElement* pistolIcon = nullptr;
  BetterImageElement* submachineGunIcon = nullptr;
  BetterImageElement* machineGunIcon = nullptr;
  BetterImageElement* hudBackground = nullptr;
  BetterImageElement* lowHealthOverlay = nullptr;
  // Boss bar.
  BetterImageElement* bossBarFill = nullptr;
  BetterImageElement* bossBarBack = nullptr;
  BetterTextElement* bossBarLabel = nullptr;

  float reloadSpin = 0.0f;
  float totalTime = 0.0f;  // of every game since the start, as the clock text shows it
  // Seconds each hit arrow still shows; the combat rules set them.
  float upArrowTimer = 0.0f, sideArrowTimer = 0.0f, downArrowTimer = 0.0f;

 private:
  void BuildHitIndicators(UIManager& ui, float w, float h);
  void BuildDisplay(UIManager& ui, int32_t width, int32_t height);
  void BuildBossBar(UIManager& ui, float h);
  void RefreshBuffs(const Player& player);

  const uint32_t& round;
  std::function<VolumeSettings()> volumes;
};
