/*
 * Steps what a playing frame needs before the arena moves: the look of the active camera, the
 * debug toggles, then the projection for the current window size. The look runs before the
 * toggles, so pressing O changes which camera is steered only from the next call on.
 */
#include "input/input_state.h"
#include "platform/clock.h"
#include "player/player_controller.h"
#include "scene/renderer.h"
#include "ui/ui_manager.h"

namespace {

constexpr uint32_t kToggleGuardMs = 300;

// Keys are read, not consumed: holding one flips the flag every 300 ms.
void ToggleWhileHeld(const InputState& input, uint8_t key, bool& flag, uint32_t& lastToggleMs) {
  if (!input.IsKeyDown(key)) return;
  const uint32_t now = platform::TimeGetTime();
  // The unsigned difference stays right when the millisecond clock wraps past zero. After a flip
  // at 1000, a key still held is ignored at 1299 (299 < 300) and flips the flag again at 1300.
  if (now - lastToggleMs < kToggleGuardMs) return;
  flag = !flag;
  lastToggleMs = now;
}

}  // namespace

void Renderer::Update(const platform::GamePad::State& padState, InputState& input, float dt, const Player* player,
                      int width, int height, bool gamePadControl) {
  if (!initialized) return;
  screenWidth = width;
  screenHeight = height;
  if (debugCameraActive) {
    freeCamera->Move(input, dt);
  } else if (player) {
    TurnCamera(*player, *playerCamera, input.lookCounts, padState, dt, sensitivity, gamePadControl);
  }
  ToggleDebugModes(input);
  d3d->projectionMatrix = FieldOfViewProjection(fieldOfView, width, height);
  pistolPreview->Update(dt);
}

void Renderer::ToggleDebugModes(const InputState& input) {
  ToggleWhileHeld(input, 'O', debugCameraActive, debugCameraToggleTime);
  ToggleWhileHeld(input, 'G', debugDrawActive, debugDrawToggleTime);
}
