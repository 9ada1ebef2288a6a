// Showing and hiding the pages the Game still builds itself, and the
// arena's display as a whole.
#include "app/game.h"
#include "arena_world/arena_world.h"

void Game::ShowHitIndicators(bool show) { ShowElements(hitIndicatorElements, show); }
void Game::ShowOptions(bool show) { ShowElements(optionsElements, show); }
void Game::ShowBossBar(bool show) { ShowElements(bossBarElements, show); }

void Game::ShowHud(bool show) {
  if (reticle) reticle->SetVisible(show);
  ShowElements(hudElements, show);
  const Weapon* inHand = world ? world->player->currentWeapon : nullptr;
  if (pistolIcon) ShowWeaponIcon(inHand ? inHand->kind : WeaponKind::Pistol, show);
}

// The display's list and everything drawn over the arena outside it. The
// survive banner goes too: a hazard can end the game before wave 1.
void Game::HideArenaDisplay() {
  ShowHud(false);
  ShowHitIndicators(false);
  ShowBossBar(false);
  for (BaseUIElement* element : {static_cast<BaseUIElement*>(shopPromptText), static_cast<BaseUIElement*>(surviveText)})
    element->SetVisible(false);
}
