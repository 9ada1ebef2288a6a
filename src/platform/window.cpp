#include "platform/window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/driver_cache.h"
#include "platform/image_png.h"
#include "platform/reading_tap.h"
#include "platform/virtual_keys.h"
#include "platform/window_native.h"

namespace platform {
namespace {

LiveInput liveInput;
SDL_Window* activeWindow = nullptr;
const Window::Native* activeNative = nullptr;
bool relativeModeWanted = false;

PixelRect PictureRect(const Window::Native& native) {
  int width = 0, height = 0;
  SDL_GetWindowSize(native.window, &width, &height);
  return FitPicture(native.layoutWidth, native.layoutHeight, width, height);
}

void ToLayout(const Window::Native& native, int32_t& x, int32_t& y) {
  ClientToLayout(PictureRect(native), native.layoutWidth, native.layoutHeight, x, y);
}

WindowPlacement PlaceWindow(int layoutWidth, int layoutHeight) {
  int screenWidth = layoutWidth, screenHeight = layoutHeight;
  GetScreenSize(screenWidth, screenHeight);
  if (!HasRealScreen()) return {CentredRect(layoutWidth, layoutHeight, screenWidth, screenHeight), true};
  SDL_Rect usable{0, 0, screenWidth, screenHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  return DefaultWindowPlacement(layoutWidth, layoutHeight, screenWidth, screenHeight,
                                {usable.x, usable.y, usable.w, usable.h});
}

int MouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    default: return -1;
  }
}

// Whether the window can be seen after a window event, when the event says.
std::optional<bool> ShownAfter(uint8_t windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return false;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return true;
    default: return std::nullopt;
  }
}

// Runs as each event enters the queue, so this state is the devices' own,
// not delayed by the one-message-per-frame pump.
int WatchEvent(void*, SDL_Event* event) {
  LiveInput& live = liveInput;
  switch (event->type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const uint8_t key = VirtualKeyFromScancode(event->key.keysym.scancode))
        live.keyDown[key] = event->type == SDL_KEYDOWN;
      break;
    case SDL_WINDOWEVENT:
      if (event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED) live.focused = true;
      if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST) live.focused = false;
      if (const std::optional<bool> shown = ShownAfter(event->window.event)) live.shown = *shown;
      break;
    case SDL_MOUSEMOTION:
      if (live.hasWarpTarget && event->motion.x == live.warpX && event->motion.y == live.warpY) {
        live.hasWarpTarget = false;  // our own cursor move, not the user's
        break;
      }
      live.userMovedPointer = true;
      live.userPointerX = event->motion.x;
      live.userPointerY = event->motion.y;
      if (live.focused) {
        live.relativeX += event->motion.xrel;
        live.relativeY += event->motion.yrel;
      }
      break;
    case SDL_MOUSEWHEEL:
      if (live.focused) live.wheel += event->wheel.y * 120;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const int index = MouseButtonIndex(event->button.button); index >= 0)
        live.buttonDown[index] = event->type == SDL_MOUSEBUTTONDOWN;
      break;
    default:
      break;
  }
  return 0;
}

// Controller and touch events would flood a queue drained one event per
// frame; the game pad is polled instead.
void IgnorePolledEvents() {
  for (Uint32 type : {SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYHATMOTION, SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP,
                      SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP,
                      SDL_CONTROLLERTOUCHPADDOWN, SDL_CONTROLLERTOUCHPADMOTION, SDL_CONTROLLERTOUCHPADUP,
                      SDL_CONTROLLERSENSORUPDATE, SDL_SENSORUPDATE, SDL_FINGERDOWN, SDL_FINGERUP,
                      SDL_FINGERMOTION, SDL_TEXTINPUT, SDL_TEXTEDITING})
    SDL_EventState(type, SDL_IGNORE);
}

Message KeyMessage(const SDL_KeyboardEvent& key, uint8_t virtualKey) {
  const bool system = (key.keysym.mod & KMOD_ALT) != 0 || virtualKey == vk::F10 || virtualKey == vk::Menu;
  if (key.type == SDL_KEYDOWN) return system ? Message::SysKeyDown : Message::KeyDown;
  return system ? Message::SysKeyUp : Message::KeyUp;
}

Message ButtonMessage(Uint8 button, bool down, uint32_t& xButton) {
  switch (button) {
    case SDL_BUTTON_LEFT: return down ? Message::LButtonDown : Message::LButtonUp;
    case SDL_BUTTON_RIGHT: return down ? Message::RButtonDown : Message::RButtonUp;
    case SDL_BUTTON_MIDDLE: return down ? Message::MButtonDown : Message::MButtonUp;
    case SDL_BUTTON_X1:
    case SDL_BUTTON_X2:
      xButton = button == SDL_BUTTON_X1 ? 1 : 2;
      return down ? Message::XButtonDown : Message::XButtonUp;
    default: return Message::Other;
  }
}

// Folds the motions queued right behind this one into it. A motion after
// any other event stays queued: folding it across a button event would move
// the click.
void MergeFollowingMotion(WindowMessage& message) {
  SDL_Event next;
  while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_MOUSEMOTION) {
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
    message.x = next.motion.x;
    message.y = next.motion.y;
  }
}

WindowMessage Translate(const SDL_Event& event, const Window::Native& native) {
  WindowMessage message;
  message.kind = Message::Other;
  if (event.type == native.quitEventType) {
    message.kind = Message::Quit;
    return message;
  }
  switch (event.type) {
    case SDL_QUIT: message.kind = Message::Close; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) message.kind = Message::Close;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        message.kind = Message::ActivateApp;
        message.active = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const uint8_t key = VirtualKeyFromScancode(event.key.keysym.scancode)) {
        message.kind = KeyMessage(event.key, key);
        message.key = key;
        message.repeat = event.key.repeat != 0;
      }
      break;
    case SDL_MOUSEMOTION:
      message.kind = Message::MouseMove;
      message.x = event.motion.x;
      message.y = event.motion.y;
      MergeFollowingMotion(message);
      ToLayout(native, message.x, message.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      message.kind = ButtonMessage(event.button.button, event.type == SDL_MOUSEBUTTONDOWN, message.xButton);
      message.x = event.button.x;
      message.y = event.button.y;
      ToLayout(native, message.x, message.y);
      break;
    case SDL_MOUSEWHEEL:
      message.kind = Message::MouseWheel;
      message.wheelDelta = event.wheel.y * 120;
      SDL_GetMouseState(&message.x, &message.y);
      ToLayout(native, message.x, message.y);
      break;
    default: break;
  }
  return message;
}

}  // namespace

LiveInput& CurrentLiveInput() { return liveInput; }

bool HasRealScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}
SDL_Window* CurrentSdlWindow() { return activeWindow; }

Window::Window(std::unique_ptr<Native> nativeWindow) : native(std::move(nativeWindow)) {}

std::unique_ptr<Window> Window::Create(const char* title, int layoutWidth, int layoutHeight, bool fullscreen) {
  // The pad is read like a device, whatever window has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // The driver reads its cache settings when the video system loads it.
  TurnOffDriverCacheThatCannotWrite();
  // The window's class (X11) and application id (Wayland) are the desktop
  // entry's id, so task bars tie the window to its entry and icon. SDL reads
  // them from its environment when the video system starts; a value the
  // user set wins.
  setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Cannot start the video system: %s\n", SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The frame draws straight into the window: it keeps the alpha the frame
  // writes (screenshots read it back; SDL keeps the window opaque), and its
  // depth buffer serves the head-up display drawn over the scene.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  const WindowPlacement place = PlaceWindow(layoutWidth, layoutHeight);
  const Uint32 kind = place.borderless ? SDL_WINDOW_BORDERLESS : SDL_WINDOW_MAXIMIZED;
  SDL_Window* sdlWindow = SDL_CreateWindow(title, place.rect.x, place.rect.y, place.rect.width, place.rect.height,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | kind);
  if (!sdlWindow) {
    std::fprintf(stderr, "Cannot create the game window: %s\n", SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  IgnorePolledEvents();
  liveInput = LiveInput{};
  SDL_AddEventWatch(WatchEvent, nullptr);
  auto native = std::make_unique<Native>();
  native->window = sdlWindow;
  native->quitEventType = SDL_RegisterEvents(1);
  native->layoutWidth = layoutWidth;
  native->layoutHeight = layoutHeight;
  native->windowed = {place.rect.x, place.rect.y, place.rect.width, place.rect.height};
  native->windowedBorderless = place.borderless;
  activeWindow = sdlWindow;
  activeNative = native.get();
  auto window = std::unique_ptr<Window>(new Window(std::move(native)));
  if (fullscreen) window->SetFullscreen(true);
  return window;
}

Window::~Window() {
  SDL_DelEventWatch(WatchEvent, nullptr);
  SDL_SetRelativeMouseMode(SDL_FALSE);
  relativeModeWanted = false;
  activeWindow = nullptr;
  activeNative = nullptr;
  SDL_DestroyWindow(native->window);
  SDL_Quit();
}

void Window::Show() {
  SDL_ShowWindow(native->window);
  SDL_RaiseWindow(native->window);
  SDL_SetWindowInputFocus(native->window);
  // Drivers without a window manager never report focus; a shown, raised
  // window that asked for the focus has it until told otherwise.
  liveInput.focused = true;
  liveInput.shown = true;
}

bool Window::PeekMessage(WindowMessage& message) {
  // Pump, then take one event. (SDL_PollEvent would end each batch with an
  // empty poll, delaying input that arrives between frames by one frame.)
  SDL_PumpEvents();
  SDL_Event event;
  bool taken = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
  if (taken) message = Translate(event, *native);
  if (ReadingTap* tap = CurrentReadingTap()) tap->Message(taken, message);
  return taken;
}

void Window::PostQuitMessage() {
  SDL_Event event{};
  event.type = native->quitEventType;
  SDL_PushEvent(&event);
}

namespace {
bool TappedFlag(WindowFlag flag, bool value) {
  if (ReadingTap* tap = CurrentReadingTap()) tap->Flag(flag, value);
  return value;
}
}  // namespace

bool Window::IsActive() const { return TappedFlag(WindowFlag::Active, liveInput.focused); }
bool Window::IsShown() const { return TappedFlag(WindowFlag::Shown, liveInput.shown); }

void Window::WaitForMessage(int timeoutMs) {
  const ReadingTap* tap = CurrentReadingTap();
  if (!tap || tap->WaitsForMessages()) SDL_WaitEventTimeout(nullptr, timeoutMs);
}

bool Window::SetIcon(const std::string& pngPath, std::string& error) {
  PngImage image;
  if (!ReadPngFile(pngPath, image, error)) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), static_cast<int>(image.width),
                                                            static_cast<int>(image.height), 32,
                                                            static_cast<int>(image.width * 4), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("cannot use ") + pngPath + " as the window's icon: " + SDL_GetError();
    return false;
  }
  SDL_SetWindowIcon(native->window, surface);
  SDL_FreeSurface(surface);
  return true;
}

bool Window::GetWindowRect(WindowRect& rect) const {
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(native->window, &x, &y);
  SDL_GetWindowSize(native->window, &w, &h);
  bool read = w > 0 && h > 0;
  if (read) rect = {x, y, x + w, y + h};
  if (ReadingTap* tap = CurrentReadingTap()) tap->WindowRectangle(read, rect);
  return read;
}

// Desktop full screen asks the window manager; the window is also made a
// borderless one covering the screen first, so that a desktop without a
// window manager (a kiosk, a virtual screen) shows it the same way.
void Window::SetFullscreen(bool fullscreen) {
  if (fullscreen == IsFullscreen()) return;
  SDL_Window* window = native->window;
  SDL_Rect& windowed = native->windowed;
  if (fullscreen) {
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
    native->windowedBorderless = (SDL_GetWindowFlags(window) & SDL_WINDOW_BORDERLESS) != 0;
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
      SDL_SetWindowBordered(window, SDL_FALSE);
      SDL_SetWindowSize(window, screen.w, screen.h);
      SDL_SetWindowPosition(window, screen.x, screen.y);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowBordered(window, native->windowedBorderless ? SDL_FALSE : SDL_TRUE);
  SDL_SetWindowSize(window, windowed.w, windowed.h);
  SDL_SetWindowPosition(window, windowed.x, windowed.y);
}

bool Window::IsFullscreen() const {
  return (SDL_GetWindowFlags(native->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

PixelRect Window::GetPictureRect() const { return PictureRect(*native); }

void ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void SetRelativeMouseMode(bool on) {
  const bool wanted = on && activeWindow && liveInput.focused;
  if (wanted == relativeModeWanted) return;  // drivers that refuse it are asked once, not every frame
  relativeModeWanted = wanted;
  SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE);
}

bool IsRelativeMouseMode() { return SDL_GetRelativeMouseMode() == SDL_TRUE; }

void SetCursorPos(int x, int y) {
  if (!activeWindow) return;
  LayoutToClient(PictureRect(*activeNative), activeNative->layoutWidth, activeNative->layoutHeight, x, y);
  liveInput.hasWarpTarget = true;
  liveInput.warpX = x;
  liveInput.warpY = y;
  SDL_WarpMouseInWindow(activeWindow, x, y);
}

bool TakeUserPointerMove(int& x, int& y) {
  if (!activeNative || !liveInput.userMovedPointer) return false;
  liveInput.userMovedPointer = false;
  x = liveInput.userPointerX;
  y = liveInput.userPointerY;
  ToLayout(*activeNative, x, y);
  return true;
}

void GetScreenSize(int& width, int& height) {
  SDL_DisplayMode screen{};
  if (SDL_GetDesktopDisplayMode(0, &screen) != 0) return;
  width = screen.w;
  height = screen.h;
}

bool GetAsyncKeyState(uint8_t virtualKey) {
  bool down = liveInput.keyDown[virtualKey];
  if (ReadingTap* tap = CurrentReadingTap()) tap->Key(virtualKey, down);
  return down;
}

}  // namespace platform
