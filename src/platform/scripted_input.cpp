/*
 * Builds SDL events by hand and pushes them onto SDL's queue, while the pad functions set the
 * state of a virtual joystick instead. The pointer position and the Alt state last scripted are
 * kept here between calls, because each new event has to carry them. Pad calls need a successful
 * AttachPad first and return false without one.
 */
#include "platform/scripted_input.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/virtual_keys.h"
#include "platform/window_native.h"

namespace platform::scripted {
namespace {

// The pointer's last scripted client position: the base for the next move's difference, and the
// place reported with button events.
int lastX = 0, lastY = 0;
// Set by ScancodeKey so that every key event sent while Alt is down carries the Alt modifier.
bool altHeld = false;
SDL_Joystick* pad = nullptr;
int padDeviceIndex = -1;

// Without a window the events carry window id 0.
Uint32 WindowId() { return CurrentSdlWindow() ? SDL_GetWindowID(CurrentSdlWindow()) : 0; }

Uint8 SdlButton(int button) {
  constexpr Uint8 buttons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  // Out-of-range numbers are clamped, so -1 acts as left and 7 as middle.
  return buttons[std::clamp(button, 0, 2)];
}

void PushWindowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = WindowId();
  event.window.event = static_cast<Uint8>(id);
  SDL_PushEvent(&event);
}

void PushMotion(int x, int y, int dx, int dy) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = WindowId();
  event.motion.x = x;
  event.motion.y = y;
  event.motion.xrel = dx;
  event.motion.yrel = dy;
  SDL_PushEvent(&event);
}

}  // namespace

void Key(uint8_t virtualKey, bool down) {
  const int scancode = ScancodeFromVirtualKey(virtualKey);
  if (scancode == 0) {
    // Nothing is pushed for such a key; the script goes on after the message.
    std::fprintf(stderr, "script: no key produces virtual key %u\n", virtualKey);
    return;
  }
  ScancodeKey(scancode, down);
}

void ScancodeKey(int scancode, bool down) {
  if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return;
  // Updated before the event is filled in, so the Alt press itself carries the modifier and its
  // release does not.
  if (VirtualKeyFromScancode(scancode) == vk::Menu) altHeld = down;
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = WindowId();
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
  event.key.keysym.mod = altHeld ? KMOD_LALT : KMOD_NONE;
  SDL_PushEvent(&event);
}

void MouseMoveTo(int x, int y) {
  // The difference must be taken before the position is updated: from (100, 50) to (130, 40) it is
  // (30, -10).
  PushMotion(x, y, x - lastX, y - lastY);
  lastX = x;
  lastY = y;
}

void WarpPointer(int x, int y) {
  SDL_Window* window = CurrentSdlWindow();
  if (!window) return;
  // The new position is kept without pushing a motion event, so the next MouseMoveTo measures from
  // here.
  lastX = x;
  lastY = y;
  int left = 0, top = 0;
  SDL_GetWindowPosition(window, &left, &top);
  // The global warp wants desktop coordinates, hence the window's corner is added; where the video
  // driver has no global warp, the warp inside the window takes client coordinates.
  if (SDL_WarpMouseGlobal(left + x, top + y) != 0) SDL_WarpMouseInWindow(window, x, y);
}
// The position stays as it was and only the relative counts are non-zero.
void MouseMotion(int dx, int dy) { PushMotion(lastX, lastY, dx, dy); }

void MouseButton(int button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = WindowId();
  event.button.button = SdlButton(button);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = lastX;
  event.button.y = lastY;
  SDL_PushEvent(&event);
}

void MouseWheel(int notches) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.windowID = WindowId();
  event.wheel.y = notches;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&event);
}

void Focus(bool gained) { PushWindowEvent(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST); }
void Minimize(bool minimized) { PushWindowEvent(minimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED); }

void Hide(bool hidden) {
  if (!CurrentSdlWindow()) return;
  if (hidden) SDL_HideWindow(CurrentSdlWindow());
  else SDL_ShowWindow(CurrentSdlWindow());
}
void CloseWindow() { PushWindowEvent(SDL_WINDOWEVENT_CLOSE); }

void ResizeWindow(int width, int height) {
  if (CurrentSdlWindow()) SDL_SetWindowSize(CurrentSdlWindow(), width, height);
}

// A controller with every button and axis present, so raw indices equal
// SDL's controller button and axis numbers.
bool AttachPad() {
  // Attaching again keeps the existing pad and counts as success.
  if (pad) return true;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  // One bit for each axis: with SDL's six controller axes this is (1 << 6) - 1 = 0x3F.
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.name = "Scripted controller";
  padDeviceIndex = SDL_JoystickAttachVirtualEx(&desc);
  if (padDeviceIndex < 0) {
    std::fprintf(stderr, "script: cannot attach a virtual controller: %s\n", SDL_GetError());
    return false;
  }
  pad = SDL_JoystickOpen(padDeviceIndex);
  // Triggers rest at the bottom of their travel, not half-way.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
  return pad != nullptr;
}

void DetachPad() {
  if (!pad) return;
  // The instance id is read before the close, since the handle cannot be used after it.
  const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
  SDL_JoystickClose(pad);
  pad = nullptr;
  // A device index can shift when other controllers come or go, so the pad is found again by its
  // instance id.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

bool PadButton(const std::string& name, bool down) {
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
  if (!pad || button == SDL_CONTROLLER_BUTTON_INVALID) return false;
  return SDL_JoystickSetVirtualButton(pad, button, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

bool PadAxis(const std::string& name, float value) {
  const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
  if (!pad || axis == SDL_CONTROLLER_AXIS_INVALID) return false;
  const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  // A trigger's 0..1 is spread over the full signed range: 0 gives -32768, 0.5 gives -0.5, which
  // the cast cuts to 0, and 1 gives 32767. A stick's -1..1 is scaled by 32767, so its centre stays
  // at 0.
  const float raw = trigger ? SDL_JOYSTICK_AXIS_MIN + std::clamp(value, 0.0f, 1.0f) * 65535.0f
                            : std::clamp(value, -1.0f, 1.0f) * 32767.0f;
  return SDL_JoystickSetVirtualAxis(pad, axis, static_cast<Sint16>(std::clamp(raw, -32768.0f, 32767.0f))) == 0;
}

}  // namespace platform::scripted
