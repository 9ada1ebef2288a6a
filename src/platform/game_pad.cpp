/*
 * Reads one game controller through SDL and turns it into a GamePad::State of buttons, d-pad,
 * sticks and triggers. GetState takes the reading from ReadLive and shows it to the current
 * reading tap, if there is one, before returning it. The open controller is kept in a member
 * between calls, so ReadLive first drops a detached one, then looks for a replacement, and only
 * then reads. Axis values are scaled to -1..1 before the dead-zone helpers see them.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input_devices.h"
#include "platform/reading_tap.h"

namespace platform {
namespace {

// Customary stick dead zones (fractions of full travel) and trigger threshold.
constexpr float kLeftStickDeadZone = 7849.0f / 32767.0f;
constexpr float kRightStickDeadZone = 8689.0f / 32767.0f;
constexpr float kTriggerThreshold = 30.0f / 255.0f;

SDL_GameController* AsController(void* handle) { return static_cast<SDL_GameController*>(handle); }

float ReadAxis(SDL_GameController* controller, SDL_GameControllerAxis axis) {
  // SDL axes run from -32768 to 32767, so a full negative push divides to slightly below -1 and
  // needs the clamp.
  return std::clamp(SDL_GameControllerGetAxis(controller, axis) / 32767.0f, -1.0f, 1.0f);
}

// Values inside the dead zone read 0; the rest is rescaled to reach 1 again.
float ApplyDeadZone(float value, float deadZone) {
  // With a dead zone of 0.2, an input of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. A dead zone of 0
  // returns the value unchanged.
  if (value > deadZone) return (value - deadZone) / (1.0f - deadZone);
  if (value < -deadZone) return (value + deadZone) / (1.0f - deadZone);
  return 0.0f;
}

void ApplyCircularDeadZone(float& x, float& y, float deadZone) {
  const float length = std::sqrt(x * x + y * y);
  // Works on the stick's distance from the centre, so its direction is kept. The cap matters in
  // the corners: (1, 1) has length 1.414, which counts as 1 and comes out as about (0.707, 0.707).
  const float scaled = ApplyDeadZone(std::min(length, 1.0f), deadZone);
  // A centred stick has length 0, and the test avoids dividing 0 by 0.
  const float factor = length > 0.0f ? scaled / length : 0.0f;
  x *= factor;
  y *= factor;
}

void ApplyStickDeadZone(float& x, float& y, float deadZone, GamePad::DeadZone mode) {
  if (mode == GamePad::DeadZone::IndependentAxes) {
    x = ApplyDeadZone(x, deadZone);
    y = ApplyDeadZone(y, deadZone);
  } else if (mode == GamePad::DeadZone::Circular) {
    ApplyCircularDeadZone(x, y, deadZone);
  }
}

bool Button(SDL_GameController* controller, SDL_GameControllerButton button) {
  return SDL_GameControllerGetButton(controller, button) != 0;
}

}  // namespace

GamePad::GamePad() {
  // The controller database beside the executable, when present, adds to
  // SDL's own mappings.
  SDL_GameControllerAddMappingsFromFile("gamecontrollerdb.txt");
}

GamePad::~GamePad() {
  if (controller) SDL_GameControllerClose(AsController(controller));
}

GamePad::State GamePad::GetState(int player, DeadZone deadZone) {
  State state = ReadLive(player, deadZone);
  if (ReadingTap* tap = CurrentReadingTap()) tap->Pad(state);
  return state;
}

GamePad::State GamePad::ReadLive(int player, DeadZone deadZone) {
  State state;
  // Only player 0 has a controller; other indices get the default state.
  if (player != 0) return state;
  SDL_GameControllerUpdate();
  if (controller && !SDL_GameControllerGetAttached(AsController(controller))) {
    SDL_GameControllerClose(AsController(controller));
    controller = nullptr;
  }
  // Stops at the first controller that opens; a failed open leaves the pointer null and the search
  // goes on.
  for (int i = 0; !controller && i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
  if (!controller) return state;

  SDL_GameController* pad = AsController(controller);
  state.connected = true;
  state.buttons = {Button(pad, SDL_CONTROLLER_BUTTON_A),           Button(pad, SDL_CONTROLLER_BUTTON_B),
                   Button(pad, SDL_CONTROLLER_BUTTON_X),           Button(pad, SDL_CONTROLLER_BUTTON_Y),
                   Button(pad, SDL_CONTROLLER_BUTTON_LEFTSTICK),   Button(pad, SDL_CONTROLLER_BUTTON_RIGHTSTICK),
                   Button(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER), Button(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
                   Button(pad, SDL_CONTROLLER_BUTTON_BACK),        Button(pad, SDL_CONTROLLER_BUTTON_START)};
  state.dpad = {Button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP), Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                Button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)};
  // SDL's sticks grow downwards; the game's grow upwards.
  ThumbSticks& sticks = state.thumbSticks;
  sticks.leftX = ReadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  sticks.leftY = -ReadAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  sticks.rightX = ReadAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX);
  sticks.rightY = -ReadAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY);
  ApplyStickDeadZone(sticks.leftX, sticks.leftY, kLeftStickDeadZone, deadZone);
  ApplyStickDeadZone(sticks.rightX, sticks.rightY, kRightStickDeadZone, deadZone);
  // A threshold of 0 makes ApplyDeadZone pass the triggers through unchanged. Otherwise a half
  // pull of 0.5 reads about 0.43.
  const float threshold = deadZone == DeadZone::None ? 0.0f : kTriggerThreshold;
  state.triggers.left = ApplyDeadZone(std::max(ReadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0.0f), threshold);
  state.triggers.right = ApplyDeadZone(std::max(ReadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0.0f), threshold);
  return state;
}

}  // namespace platform
