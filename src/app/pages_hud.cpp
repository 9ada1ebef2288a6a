// The head-up display's elements, the hit-indicator arrows and the boss
// bar. Everything starts hidden; the playing frame shows and fills them.
#include "app/game.h"
#include "app/page_layout.h"

namespace {
constexpr const char* kWhiteBox = "DrawingStuff/Basic Images/WhiteBox.dds";
}

void Game::BuildHitIndicators() {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  ElementList* page = &hitIndicatorElements;
  downArrow = AddImage(page, {Trunc(w / 2), Trunc(0.75f * h)}, "DrawingStuff/PNG_JPG/Arrow_Down.dds");
  upArrow = AddImage(page, {Trunc(w / 2), Trunc(0.25f * h)}, "DrawingStuff/PNG_JPG/Arrow_Up.dds");
  leftArrow = AddImage(page, {Trunc(0.25f * w), Trunc(h / 2)}, "DrawingStuff/PNG_JPG/Arrow_Left.dds");
  rightArrow = AddImage(page, {Trunc(0.75f * w), Trunc(h / 2)}, "DrawingStuff/PNG_JPG/Arrow_Right.dds");
}

// Texts first, then images; members of the display's list are appended to
// hudElements in creation order.
void Game::BuildHud() {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  ElementList* hud = &hudElements;
  enemiesLeftText = AddText(hud, {800, 1035}, "Enemies Left", "Coalition_24");
  healthText = AddText(hud, {1800, 948}, "", "Coalition_22");
  totalTimeText = AddText(hud, {Trunc(w / 2 - 100), 0}, "Total Time: ", "Coalition_14");
  // Buff icons stack upwards beside the decoy, 50 pixels each; each one's
  // seconds stand to its right in outlined type.
  const int32_t buffX = Trunc(0.125f * w + 3 * 50 + 10);
  const int32_t damageRowY = Trunc(h - 50 - 10), ammoRowY = Trunc(h - 2 * 50 - 15), freezeRowY = Trunc(h - 3 * 50 - 20);
  const auto buffSeconds = [&](ElementList* page, int32_t rowY) {
    BetterTextElement* seconds = AddText(page, {buffX + 58, rowY + 12}, "", "Coalition_24");
    seconds->outline = kBlack;
    return seconds;
  };
  damageBuffText = buffSeconds(hud, damageRowY);
  ammoBuffText = buffSeconds(nullptr, ammoRowY);
  AddText(nullptr, {Trunc(w / 4 - 80), Trunc(0.91f * h)}, "", "Coalition_14");  // created, never used
  freezeText = buffSeconds(nullptr, freezeRowY);
  goldText = AddText(hud, {20, 945}, "", "Coalition_24", kGold);
  ammoText = AddText(hud, {1750, 1000}, "", "Coalition_22");
  roundText = AddText(hud, {30, 975}, "", "Coalition_72", kRed);
  // The countdown and the shop prompt never show together; both stand
  // over the arena in large outlined type.
  countdownText = AddText(hud, {Trunc(w / 2 - 25), Trunc(0.75f * h)}, "", "Coalition_72");
  countdownText->outline = kBlack;
  shopPromptText = AddText(nullptr, {Trunc(w / 2 - 420), Trunc(0.75f * h)}, "Press 'E' To Enter The Shop.",
                           "Cyberdyne_45");
  shopPromptText->outline = kBlack;
  surviveText = AddText(nullptr, {Trunc(w / 2 - 300), Trunc(0.2f * h)}, "Survive...", "Coalition_72", kRed);
  pointsText = AddText(hud, {50, 900}, "", "Coalition_24");
  decoyKeyText = AddText(hud, {Trunc(0.125f * w), Trunc(h - 50)}, "Q", "Coalition_24", kBlack);

  enemyIcon = AddImage(hud, {740, 1015}, "DrawingStuff/EnemyUI.dds", {84, 84});
  healthIcon = AddImage(hud, {1665, 941}, "DrawingStuff/HealthUI.dds", {42, 42});
  healthBarFill = AddImage(hud, {1670, 947}, kWhiteBox, {235, 30}, kRed);
  healthBarBack = AddImage(hud, {1670, 947}, kWhiteBox, {235, 30}, kGray);
  damageBuffIcon = AddImage(nullptr, {buffX, damageRowY}, "DrawingStuff/Buffs/DamageBuff.dds", {50, 50});
  ammoBuffIcon = AddImage(nullptr, {buffX, ammoRowY}, "DrawingStuff/Buffs/InfiniteAmmo.dds", {50, 50});
  freezeIcon = AddImage(nullptr, {buffX, freezeRowY}, "DrawingStuff/Buffs/frozenImage.dds", {50, 50});
  decoyIcon = AddImage(hud, {Trunc(0.125f * w + 150 * 0.5f - 80), Trunc(h - 150 - 16)}, "DrawingStuff/Buffs/Decoy.dds",
                       {150, 150});

  reticle = AddImage(nullptr, {0, 0}, "DrawingStuff/Crosshair.dds");
  const UIPoint reticleSize = reticle->GetSize();
  reticle->SetPosition({width / 2 - reticleSize.x / 2 + 20, height / 2 - reticleSize.y / 2 + 10});
  // The reticle switches to these textures itself; the elements stay hidden.
  AddImage(nullptr, {0, 0}, "DrawingStuff/Reticle4.dds");
  AddImage(nullptr, {0, 0}, "DrawingStuff/Reticle5.dds");
  reloadingIcon = AddImage(nullptr, {0, 0}, "DrawingStuff/Reloading.dds");
  const UIPoint reloadingSize = reloadingIcon->GetSize();
  reloadingIcon->SetPosition({width / 2 + reloadingSize.x / 2, height / 2 + reloadingSize.y / 2});
  reloadingIcon->rotateAboutCenter = true;
  AddImage(nullptr, {0, 0}, "DrawingStuff/freezeduration.dds");

  pistolIcon = AddImage(hud, {1510, 985}, "DrawingStuff/Styled-Pistol.dds", {165, 65});
  submachineGunIcon = AddImage(nullptr, {1500, 985}, "DrawingStuff/Styled-SMG.dds", {165, 65});
  machineGunIcon = AddImage(nullptr, {1500, 975}, "DrawingStuff/Styled-Rifle.dds", {200, 100});
  hudBackground = AddImage(hud, {0, 0}, "DrawingStuff/PlayerBackGround.dds", {width, height});
  lowHealthOverlay = AddImage(hud, {0, 0}, "DrawingStuff/LowHealth.dds", {width, height});
  // Both cover the screen and are mostly transparent: every playing frame
  // would fill the whole screen for the few panels they show.
  hudBackground->DrawOnlyVisibleTexels();
  lowHealthOverlay->DrawOnlyVisibleTexels();
}

void Game::BuildBossBar() {
  const float h = static_cast<float>(height);
  ElementList* bar = &bossBarElements;
  bossBarFill = AddImage(bar, {240, Trunc(h / 8)}, kWhiteBox, {1430, 50}, kRed);
  bossBarBack = AddImage(bar, {240, Trunc(h / 8)}, kWhiteBox, {1430, 50}, kGray);
  bossBarLabel = AddText(bar, {240, Trunc(h / 8 - 20)}, "Spidey Boi:", "Coalition_18");
}
