// The options page, opened from the main menu or the pause menu; Escape,
// the pad's B or the Back button return there.
#include "app/game.h"
#include "app/game_music.h"
#include "platform/virtual_keys.h"

void Game::UpdateOptions() {
  cursorImage->SetVisible(true);
  if (previousState == GameState::Paused || previousState == GameState::MainMenu) RefreshOptionLabels();
  if (!IsShown(optionsElements)) ShowOptions(true);
  // The Escape that closes the page is used up, so the pause menu it
  // returns to does not take the same press as a resume.
  if (EscapeHeld() || Pressed(gamePadTracker.b)) {
    ShowOptions(false);
    input->SetKey(platform::vk::Escape, 0);
    if (previousState == GameState::MainMenu || previousState == GameState::Paused) SetState(previousState);
  }
  StoreRenderScaleOption();
}
