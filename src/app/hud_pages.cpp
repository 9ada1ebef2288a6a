// The head-up display's elements, the hit-indicator arrows and the boss
// bar, made in the draw order the pages have always had.
#include "app/hud.h"
#include "app/page_builder.h"
#include "app/page_layout.h"

namespace {
constexpr const char* kWhiteBox = "DrawingStuff/Basic Images/WhiteBox.dds";
}

Hud::Hud(UIManager& ui, int32_t width, int32_t height, const uint32_t& roundNumber,
         std::function<VolumeSettings()> soundVolumes)
    : elements(ui.Page("hud")),
      hitIndicators(ui.Page("hitIndicators")),
      bossBar(ui.Page("bossBar")),
      round(roundNumber),
      volumes(std::move(soundVolumes)) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  BuildHitIndicators(ui, w, h);
  BuildDisplay(ui, width, height);
  BuildBossBar(ui, h);
}

void Hud::BuildHitIndicators(UIManager& ui, float w, float h) {
  PageBuilder page(ui, "hitIndicators", {});
  downArrow = page.Image("downArrow", {Trunc(w / 2), Trunc(0.75f * h)}, "DrawingStuff/PNG_JPG/Arrow_Down.dds");
  upArrow = page.Image("upArrow", {Trunc(w / 2), Trunc(0.25f * h)}, "DrawingStuff/PNG_JPG/Arrow_Up.dds");
  leftArrow = page.Image("leftArrow", {Trunc(0.25f * w), Trunc(h / 2)}, "DrawingStuff/PNG_JPG/Arrow_Left.dds");
  rightArrow = page.Image("rightArrow", {Trunc(0.75f * w), Trunc(h / 2)}, "DrawingStuff/PNG_JPG/Arrow_Right.dds");
}

// Texts first, then images; the display's list takes its members in
// creation order, and the loose builder makes what shows on its own.
void Hud::BuildDisplay(UIManager& ui, int32_t width, int32_t height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  PageBuilder hud(ui, "hud", {});
  PageBuilder loose = hud.Unlisted();
  enemiesLeftText = hud.Text("enemiesLeftText", {800, 1035}, "Enemies Left", "Coalition_24");
  healthText = hud.Text("healthText", {1800, 948}, "", "Coalition_22");
  totalTimeText = hud.Text("totalTimeText", {Trunc(w / 2 - 100), 0}, "Total Time: ", "Coalition_14");
  // Buff icons stack upwards beside the decoy, 50 pixels each; each one's
  // seconds stand to its right in outlined type.
  const int32_t buffX = Trunc(0.125f * w + 3 * 50 + 10);
  const int32_t damageRowY = Trunc(h - 50 - 10), ammoRowY = Trunc(h - 2 * 50 - 15), freezeRowY = Trunc(h - 3 * 50 - 20);
  const auto buffSeconds = [&](PageBuilder& page, const char* name, int32_t rowY) {
    BetterTextElement* seconds = page.Text(name, {buffX + 58, rowY + 12}, "", "Coalition_24");
    seconds->outline = kBlack;
    return seconds;
  };
  damageBuffText = buffSeconds(hud, "damageBuffText", damageRowY);
  ammoBuffText = buffSeconds(loose, "ammoBuffText", ammoRowY);
  loose.Text("", {Trunc(w / 4 - 80), Trunc(0.91f * h)}, "", "Coalition_14");  // created, never used
  freezeText = buffSeconds(loose, "freezeText", freezeRowY);
  goldText = hud.Text("goldText", {20, 945}, "", "Coalition_24", kGold);
  ammoText = hud.Text("ammoText", {1750, 1000}, "", "Coalition_22");
  roundText = hud.Text("roundText", {30, 975}, "", "Coalition_72", kRed);
  // The countdown and the shop prompt never show together; both stand
  // over the arena in large outlined type.
  countdownText = hud.Text("countdownText", {Trunc(w / 2 - 25), Trunc(0.75f * h)}, "", "Coalition_72");
  countdownText->outline = kBlack;
  shopPromptText = loose.Text("shopPromptText", {Trunc(w / 2 - 420), Trunc(0.75f * h)},
                              "Press 'E' To Enter The Shop.", "Cyberdyne_45");
  shopPromptText->outline = kBlack;
  surviveText = loose.Text("surviveText", {Trunc(w / 2 - 300), Trunc(0.2f * h)}, "Survive...", "Coalition_72", kRed);
  pointsText = hud.Text("pointsText", {50, 900}, "", "Coalition_24");
  decoyKeyText = hud.Text("decoyKeyText", {Trunc(0.125f * w), Trunc(h - 50)}, "Q", "Coalition_24", kBlack);

  enemyIcon = hud.Image("enemyIcon", {740, 1015}, "DrawingStuff/EnemyUI.dds", {84, 84});
  healthIcon = hud.Image("healthIcon", {1665, 941}, "DrawingStuff/HealthUI.dds", {42, 42});
  healthBarFill = hud.Image("healthBarFill", {1670, 947}, kWhiteBox, {235, 30}, kRed);
  healthBarBack = hud.Image("healthBarBack", {1670, 947}, kWhiteBox, {235, 30}, kGray);
  damageBuffIcon = loose.Image("damageBuffIcon", {buffX, damageRowY}, "DrawingStuff/Buffs/DamageBuff.dds", {50, 50});
  ammoBuffIcon = loose.Image("ammoBuffIcon", {buffX, ammoRowY}, "DrawingStuff/Buffs/InfiniteAmmo.dds", {50, 50});
  freezeIcon = loose.Image("freezeIcon", {buffX, freezeRowY}, "DrawingStuff/Buffs/frozenImage.dds", {50, 50});
  decoyIcon = hud.Image("decoyIcon", {Trunc(0.125f * w + 150 * 0.5f - 80), Trunc(h - 150 - 16)},
                        "DrawingStuff/Buffs/Decoy.dds", {150, 150});

  reticle = loose.Image("reticle", {0, 0}, "DrawingStuff/Crosshair.dds");
  const UIPoint reticleSize = reticle->GetSize();
  reticle->SetPosition({width / 2 - reticleSize.x / 2 + 20, height / 2 - reticleSize.y / 2 + 10});
  // The reticle switches to these textures itself; the elements stay hidden.
  loose.Image("", {0, 0}, "DrawingStuff/Reticle4.dds");
  loose.Image("", {0, 0}, "DrawingStuff/Reticle5.dds");
  reloadingIcon = loose.Image("reloadingIcon", {0, 0}, "DrawingStuff/Reloading.dds");
  const UIPoint reloadingSize = reloadingIcon->GetSize();
  reloadingIcon->SetPosition({width / 2 + reloadingSize.x / 2, height / 2 + reloadingSize.y / 2});
  reloadingIcon->rotateAboutCenter = true;
  loose.Image("", {0, 0}, "DrawingStuff/freezeduration.dds");

  pistolIcon = hud.Image("pistolIcon", {1510, 985}, "DrawingStuff/Styled-Pistol.dds", {165, 65});
  submachineGunIcon = loose.Image("submachineGunIcon", {1500, 985}, "DrawingStuff/Styled-SMG.dds", {165, 65});
  machineGunIcon = loose.Image("machineGunIcon", {1500, 975}, "DrawingStuff/Styled-Rifle.dds", {200, 100});
  hudBackground = hud.Image("hudBackground", {0, 0}, "DrawingStuff/PlayerBackGround.dds", {width, height});
  lowHealthOverlay = hud.Image("lowHealthOverlay", {0, 0}, "DrawingStuff/LowHealth.dds", {width, height});
  // Both cover the screen and are mostly transparent: every playing frame
  // would fill the whole screen for the few panels they show.
  hudBackground->DrawOnlyVisibleTexels();
  lowHealthOverlay->DrawOnlyVisibleTexels();
}

void Hud::BuildBossBar(UIManager& ui, float h) {
  PageBuilder bar(ui, "bossBar", {});
  bossBarFill = bar.Image("bossBarFill", {240, Trunc(h / 8)}, kWhiteBox, {1430, 50}, kRed);
  bossBarBack = bar.Image("bossBarBack", {240, Trunc(h / 8)}, kWhiteBox, {1430, 50}, kGray);
  bossBarLabel = bar.Text("bossBarLabel", {240, Trunc(h / 8 - 20)}, "Spidey Boi:", "Coalition_18");
}
