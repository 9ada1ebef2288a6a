// The game window and its message queue.
//
// The game draws a fixed layout (1920 x 1080); the window shows that picture
// scaled to fit, letterboxed, whatever its own size. On a screen at least as
// large as the layout the window is borderless, layout-sized and centred
// ((screen - size) / 2); on a smaller one it is a normal resizable window
// filling the desktop's usable area; either can switch to desktop full
// screen. Input and window events arrive as WindowMessages, the game's own
// message vocabulary, taken off the queue at most one per PeekMessage call.
// Key messages carry virtual-key codes (virtual_keys.h); mouse messages and
// the cursor functions use layout coordinates, mapped through the picture's
// place in the window, so the game never sees the window's real size.
//
// The window owns the SDL video subsystem and the GL surface the GPU layer
// draws into; destroy it last. Only one window exists per process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/window_fit.h"

namespace platform {

// The desktop entry's id: the window's class, so the desktop finds its entry.
inline constexpr const char* kDesktopId = "org.gearwrack.gearwrack";

enum class Message : uint8_t {
  None,
  Quit,          // posted by PostQuitMessage; ends the loop
  Close,         // the user closed the window (or the session asked to quit)
  ActivateApp,   // focus gained (active = true) or lost
  KeyDown,
  KeyUp,
  SysKeyDown,    // a key pressed with Alt held, or F10
  SysKeyUp,
  MouseMove,
  LButtonDown,
  LButtonUp,
  RButtonDown,
  RButtonUp,
  MButtonDown,
  MButtonUp,
  MouseWheel,
  XButtonDown,
  XButtonUp,
  Other,         // anything else; the default handling ignores it
};

struct WindowMessage {
  Message kind = Message::None;
  uint32_t key = 0;         // virtual-key code (key messages)
  int32_t x = 0, y = 0;     // cursor in client coordinates (mouse messages)
  int32_t wheelDelta = 0;   // 120 per notch, positive away from the user
  uint32_t xButton = 0;     // 1 or 2 (XButton messages)
  bool active = false;      // ActivateApp
  bool repeat = false;      // a key-down repeated by a held key
};

struct WindowRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class Window {
 public:
  // Creates the hidden window for a layout of layoutWidth x layoutHeight,
  // placed by the screen-size rule above, or in desktop full screen; null
  // (with the reason on stderr) on failure. Drivers without a screen (the
  // offscreen one) get a layout-sized window at the centring rule's place.
  static std::unique_ptr<Window> Create(const char* title, int layoutWidth, int layoutHeight,
                                        bool fullscreen = false);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Show();  // show, raise above other windows and take the keyboard focus

  // Removes at most one message from the queue; false when it was empty.
  // Consecutive mouse motions are merged into one MouseMove, as a desktop
  // system reports only the latest cursor position.
  bool PeekMessage(WindowMessage& message);
  void PostQuitMessage();

  bool IsActive() const;  // has the keyboard focus
  // False while the window is hidden or minimised: nothing drawn is seen.
  bool IsShown() const;
  // Sleeps until a message arrives or timeoutMs pass; takes nothing off the queue.
  void WaitForMessage(int timeoutMs);
  // The picture task bars and window lists show (a PNG file); false with
  // the reason when the file cannot be used.
  bool SetIcon(const std::string& pngPath, std::string& error);
  bool GetWindowRect(WindowRect& rect) const;

  // Desktop full screen, or back to the window it started as.
  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  // Where the picture lies in the client area, in client pixels.
  PixelRect GetPictureRect() const;

  struct Native;  // the platform layer's own view of the window
  Native& GetNative() { return *native; }

 private:
  explicit Window(std::unique_ptr<Native> nativeWindow);
  std::unique_ptr<Native> native;
};

// The system cursor (the game draws its own).
void ShowCursor(bool show);
// Relative mouse mode: the pointer is captured, moves without stopping at
// the screen edge, and only its motion counts reach the game; the cursor
// position stands still and absolute pointers (tablets, remote desktops,
// virtual machines) and cursor warps move nothing. For the moments the mouse
// turns the camera only. Takes effect while the window has the focus.
void SetRelativeMouseMode(bool on);
// Whether the video system has relative mode on now (drivers without a
// pointer, such as the offscreen one, never do).
bool IsRelativeMouseMode();
// Moves the cursor to a point of the layout (on the picture as shown).
void SetCursorPos(int x, int y);
// Whether the user moved the pointer (any motion but those SetCursorPos
// makes) since the last call, and if so where the last move left it, in
// layout pixels: a cursor the game steers with the pad picks up from there.
bool TakeUserPointerMove(int& x, int& y);

// The primary screen's size in pixels.
void GetScreenSize(int& width, int& height);

// Whether a key is down right now (not as the message queue has seen it yet).
bool GetAsyncKeyState(uint8_t virtualKey);

}  // namespace platform
