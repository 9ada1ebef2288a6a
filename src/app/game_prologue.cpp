// The work every update does before the current state's: timer, pad, the
// switch to pad wording, the elements, the option sliders, the pointer
// image, audio upkeep, the pad-driven cursor and the keyboard and mouse.
#include "app/game.h"
#include "platform/window.h"
#include "player/shop.h"
#include "ui/blink.h"

float Game::RunPrologue() {
  timer.Tick();
  const float dt = static_cast<float>(timer.Delta());
  padState = gamePad ? gamePad->GetState(0) : platform::GamePad::State{};
  gamePadTracker.Update(padState);
  if (padState.connected && !padSeen) UseGamepadWording();
  UI().UpdateElements(padState, gamePadTracker);
  StoreMovedOptions();
  if (cursorImage) cursorImage->SetPosition(CursorPoint(*input));
  sounds.Upkeep();
  if (state != GameState::Shop && shop) shop->previewNumber = 0;
  MoveVirtualCursor(dt);
  keyboardTracker.Update(keyboard->GetState());
  mouseTracker.Update(mouse->GetState());
  return dt;
}

// Once a pad is seen the prompts name its buttons for the rest of the run,
// and the "Controller:" box takes the kept choice (checked by default).
void Game::UseGamepadWording() {
  padSeen = true;
  screens.ForEach([](Screen& screen) { screen.UseGamepadWording(); });
  hud->UseGamepadWording();
  if (shop) shop->UseGamepadWording();
  if (controllerCheckBox->IsChecked() != settings.padControl) controllerCheckBox->SetChecked(settings.padControl);
}

// With the "Controller:" box checked the left stick moves the system cursor
// at 500 to 2000 pixels a second, by the sensitivity option.
void Game::MoveVirtualCursor(float dt) {
  controllerCheckBox->SetEnabled(padState.connected);
  if (!padState.connected || !controllerCheckBox->IsChecked()) return;
  const float speed = 500.0f + 1500.0f * settings[OptionId::Sensitivity];
  virtualCursor[0] += padState.thumbSticks.leftX * speed * dt;
  virtualCursor[1] -= padState.thumbSticks.leftY * speed * dt;
  platform::SetCursorPos(static_cast<int>(virtualCursor[0]), static_cast<int>(virtualCursor[1]));
}

void Game::PutCursorAt(int x, int y) {
  virtualCursor[0] = static_cast<float>(x);
  virtualCursor[1] = static_cast<float>(y);
  platform::SetCursorPos(x, y);
}

// Blinking prompts swing their alpha between 0.5 and 1 at one unit a second.
void Game::Blink(BaseUIElement& element, float dt) { element.color.a = blink.Step(dt); }
