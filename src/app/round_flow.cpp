// The rounds of a game: a cleared round offers the shop, the countdown
// starts the next wave, and every third round shows the boss bar.
#include <string>

#include "app/game.h"
#include "arena_world/arena_world.h"

void Game::RunRoundFlow(float dt) {
  if (world->spawner->GetEnemies().empty() && !roundCleared) roundCleared = true;
  if (countdown > 0.0f && roundCleared) {
    countdown -= dt;
    if (countdown < 0.0f) {
      StartWave();
    } else {
      countdownTick -= dt;
      hud->countdownText->SetText(std::to_string(static_cast<int32_t>(countdown) + 1));
      if (countdownTick <= 0.0f) {
        countdownTick = 1.0f;
        sounds.PlayCountdownBeep(Volumes());
      }
    }
  }
  ShowRoundBanners();
  if (hud->shopPromptText->IsVisible()) Blink(*hud->shopPromptText, dt);
  UpdateBossBar();
}

// The banners follow from where the round stands, so a pause or a shop
// visit never leaves one hidden or stale: the shop prompt while a cleared
// round waits for its shop visit, the countdown while it runs, and the
// survive banner until the first wave starts.
void Game::ShowRoundBanners() {
  const bool countingDown = roundCleared && countdown > 0.0f;
  hud->shopPromptText->SetVisible(roundCleared && !countingDown && !shopVisitedThisRound && round > 0);
  hud->countdownText->SetVisible(countingDown);
  hud->surviveText->SetVisible(round == 0);
}

void Game::StartWave() {
  hud->roundText->SetText(std::to_string(round == 0 ? 1 : round));
  world->spawner->StartNextWave(*world->physics, *world->player, sounds.audioEngine.get());
  roundCleared = false;
  shopVisitedThisRound = false;
  countdown = 0.0f;
  round += 1;
}

// On a boss round the bar shows the boss at the front of the enemy list;
// it is hidden on other rounds and once that boss is gone.
void Game::UpdateBossBar() {
  const std::vector<Enemy*>& enemies = world->spawner->GetEnemies();
  const bool bossInFront = !enemies.empty() && enemies.front()->Row().boss;
  if (IsBossWaveNumber(round) && bossInFront) {
    const auto* boss = static_cast<const Boss*>(enemies.front());
    if (!IsShown(hud->bossBar)) hud->ShowBossBar(true);
    hud->RefreshBossBar(boss->health, static_cast<float>(boss->maxHealth));
  } else if (IsShown(hud->bossBar)) {
    hud->ShowBossBar(false);
  }
}
