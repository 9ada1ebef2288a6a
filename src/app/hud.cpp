// The head-up display's showing and hiding and its per-step refresh: the
// reloading icon and the reticle, the health bar and the numbers, the
// weapon icon, the buff icons with their times, the hit arrows, the
// low-health overlay and the boss bar's fill. Every element only changes
// what the player's state says.
#include "app/hud.h"

#include <algorithm>
#include <string>

#include "app/page_layout.h"
#include "player/player.h"
#include "player/weapon_feedback.h"

namespace {

// The health bar's full width stands for 500 health whatever the player's
// maximum; more health draws past the back.
constexpr double kHealthBarScale = 500.0;
constexpr float kDamageBuffLength = 30.0f, kUnlimitedAmmoLength = 20.0f, kFreezeLength = 5.0f;

// The fill keeps its top-left corner and the back's height; its width is
// the back's width times the fraction, cut to whole pixels. A negative
// fraction (health below zero) draws nothing rather than a mirrored bar.
void FillBar(BetterImageElement& fill, const BetterImageElement& back, double numerator, double denominator) {
  const UIPoint full = back.GetSize();
  const double fraction = denominator > 0.0 ? numerator / denominator : 0.0;
  fill.SetSize(std::max(0, static_cast<int32_t>(full.x * fraction)), full.y);
}

// One timed effect's text and icon beside the decoy.
struct BuffRow {
  BetterTextElement* text;
  BetterImageElement* icon;
};

void ShowBuff(const BuffRow& row, int32_t seconds, float alpha) {
  row.text->SetText(std::to_string(seconds) + "\n");
  row.text->SetVisible(true);
  row.icon->SetVisible(true);
  row.icon->SetAlpha(alpha);
}

// True when the row was showing, so its end is handled once.
bool EndBuff(const BuffRow& row) {
  if (!row.text->IsVisible()) return false;
  row.text->SetVisible(false);
  row.icon->SetVisible(false);
  row.icon->SetColor(kWhite);
  return true;
}

// A running timer counts down and shows its arrows; a spent one hides them.
void RefreshArrows(float& timer, std::initializer_list<BetterImageElement*> arrows, float dt) {
  const bool running = timer > 0.0f;
  if (running) timer -= dt;
  for (BetterImageElement* arrow : arrows) arrow->SetVisible(running);
}

}  // namespace

void Hud::Show(bool show, const Weapon* inHand) {
  reticle->SetVisible(show);
  ShowElements(elements, show);
  ShowWeaponIcon(inHand ? inHand->kind : WeaponKind::Pistol, show);
}

// The survive banner goes too: a hazard can end the game before wave 1.
void Hud::HideAll() {
  Show(false, nullptr);
  ShowHitIndicators(false);
  ShowBossBar(false);
  shopPromptText->SetVisible(false);
  surviveText->SetVisible(false);
}

void Hud::UseGamepadWording() {
  shopPromptText->SetText("Press B to Enter the Shop");
  decoyKeyText->SetText("Y");
}

void Hud::RefreshBuffs(const Player& player) {
  const float effectsVolume = volumes().EffectsVolume();
  const BuffRow damage{damageBuffText, damageBuffIcon};
  if (const float t = player.damageBuffTime; t > 0.0f)
    ShowBuff(damage, Trunc(t), 0.5f + 0.5f * t / kDamageBuffLength);
  else if (EndBuff(damage))
    PlayPlayerSound(player, PlayerSound::DamageBoostEnd, effectsVolume);

  const BuffRow ammo{ammoBuffText, ammoBuffIcon};
  if (const float t = player.unlimitedAmmoTime; t > 0.0f)
    ShowBuff(ammo, Trunc(t) + 1, 0.5f + 0.5f * t / kUnlimitedAmmoLength);
  else if (EndBuff(ammo))
    PlayPlayerSound(player, PlayerSound::UnlimitedAmmoEnd, effectsVolume);

  // The freeze clock rests at its full length and runs down only while frozen.
  const BuffRow freeze{freezeText, freezeIcon};
  if (const float t = player.frozenTime; t < kFreezeLength)
    ShowBuff(freeze, Trunc(t), 0.5f + 1.5f * t / kFreezeLength);
  else
    EndBuff(freeze);

  decoyIcon->SetColor(player.superAvailable ? kWhite : kGray);
}



void Hud::ShowWeaponIcon(WeaponKind kind, bool show) {
  pistolIcon->SetVisible(show && kind == WeaponKind::Pistol);
  submachineGunIcon->SetVisible(show && kind == WeaponKind::SubMachineGun);
  machineGunIcon->SetVisible(show && kind == WeaponKind::MachineGun);
}

void Hud::RefreshReloading(const Player& displayedPlayer, float dt) {
  const bool reloading = displayedPlayer.currentWeapon && displayedPlayer.currentWeapon->reloading;
  reloadingIcon->SetVisible(reloading);
  reticle->SetVisible(!reloading);
  if (!reloading) return;
  reloadSpin += dt;
  reloadingIcon->SetRotation(reloadSpin * 20.0f);
}

void Hud::Refresh(const Player& displayedPlayer, size_t enemiesLeft, float dt) {
  FillBar(*healthBarFill, *healthBarBack, displayedPlayer.health, kHealthBarScale);
  enemiesLeftText->SetText("Enemies Left: " + std::to_string(enemiesLeft));
  healthText->SetText(std::to_string(displayedPlayer.health));
  if (const Weapon* weapon = displayedPlayer.currentWeapon) {
    ShowWeaponIcon(weapon->kind, true);
    ammoText->SetText(std::to_string(weapon->magazine) + "/" + std::to_string(weapon->reserve));
  }
  totalTime += dt;
  totalTimeText->SetText("Total Time: " + std::to_string(Trunc(totalTime)));
  goldText->SetText("$: " + std::to_string(displayedPlayer.gold));
  roundText->SetText(std::to_string(round == 0 ? 1u : round));
  pointsText->SetText(std::to_string(displayedPlayer.points));
  RefreshBuffs(displayedPlayer);
  RefreshArrows(upArrowTimer, {upArrow}, dt);
  RefreshArrows(sideArrowTimer, {leftArrow, rightArrow}, dt);
  RefreshArrows(downArrowTimer, {downArrow}, dt);
  if (displayedPlayer.health > 0) lowHealthOverlay->SetVisible(displayedPlayer.health <= 100);
}

void Hud::RefreshBossBar(float bossHealth, float bossMaxHealth) {
  FillBar(*bossBarFill, *bossBarBack, bossHealth, bossMaxHealth);
}
