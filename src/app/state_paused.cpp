// The Paused state: the arena's display and sounds stop, the pause menu
// shows over the preview, and Escape or Start goes back to where the game
// came from.
#include "app/game.h"
#include "app/game_music.h"

namespace {
constexpr unsigned kEscapeKey = 27;
}

void Game::UpdatePaused(float dt) {
  renderer->AdvancePreviews(dt);
  cursorImage->SetVisible(true);
  if (previousState == GameState::Playing) {
    for (BaseUIElement* element : {static_cast<BaseUIElement*>(downArrow), static_cast<BaseUIElement*>(upArrow),
                                   static_cast<BaseUIElement*>(leftArrow), static_cast<BaseUIElement*>(rightArrow),
                                   static_cast<BaseUIElement*>(shopPromptText), static_cast<BaseUIElement*>(decoyIcon),
                                   static_cast<BaseUIElement*>(decoyKeyText)})
      element->SetVisible(false);
    if (IsShown(bossBarElements)) ShowBossBar(false);
    if (IsShown(hudElements)) {
      ShowHud(false);
      PutCursorAt(960, 200);
    }
  }
  if (previousState == GameState::Options && IsShown(optionsElements))
    Expect(ShowOptions(false), "Failed To Hide Options Menu For Pause Menu");
  if (!IsShown(pauseElements)) {
    Expect(ShowPauseMenu(true), "");
    StopAtOnce(sounds.rainAmbience);
    if (sounds.battleMusic) sounds.battleMusic->Pause();
    countdownText->SetVisible(false);
    surviveText->SetVisible(false);
  }
  // Escape or Start resumes the game, also after a visit to the options
  // page (the pause menu is the only way there from a game).
  if (input->IsKeyDown(kEscapeKey) || Pressed(gamePadTracker.start)) {
    SetState(GameState::Playing);
    input->SetKey(kEscapeKey, 0);
  }
}
