// Showing and hiding whole pages, and the error box for a page that did
// not take its new visibility.
#include <algorithm>

#include "app/game.h"
#include "arena_world/arena_world.h"
#include "ui/ui_errors.h"

namespace {

bool SetListVisible(ElementList& page, bool show) {
  for (BaseUIElement* element : page) element->SetVisible(show);
  return std::all_of(page.begin(), page.end(), [show](const BaseUIElement* e) { return e->IsVisible() == show; });
}

}  // namespace

bool Game::ShowMainMenu(bool show) { return SetListVisible(mainMenuElements, show); }
bool Game::ShowPauseMenu(bool show) { return SetListVisible(pauseElements, show); }
bool Game::ShowHitIndicators(bool show) { return SetListVisible(hitIndicatorElements, show); }
bool Game::ShowGameOver(bool show) { return SetListVisible(gameOverElements, show); }
bool Game::ShowOptions(bool show) { return SetListVisible(optionsElements, show); }
bool Game::ShowBossBar(bool show) { return SetListVisible(bossBarElements, show); }

bool Game::ShowHud(bool show) {
  if (reticle) reticle->SetVisible(show);
  const bool listTookIt = SetListVisible(hudElements, show);
  const Weapon* inHand = world ? world->player->currentWeapon : nullptr;
  if (pistolIcon) ShowWeaponIcon(inHand ? inHand->kind : WeaponKind::Pistol, show);
  return listTookIt;
}

bool Game::ShowGlossary(bool show) {
  SetListVisible(glossaryElements, show);
  return true;
}

void Game::Expect(bool pageTookVisibility, const char* error) {
  if (!pageTookVisibility) ShowUIError(error);
}
