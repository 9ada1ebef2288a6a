// Platform-internal: what the layer's own files know about the window. Not
// part of the public interface; never include it outside src/platform/.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/relative_mouse.h"
#include "platform/window.h"

namespace platform {

struct Window::Native {
  SDL_Window* window = nullptr;
  Uint32 quitEventType = 0;
  int layoutWidth = 0, layoutHeight = 0;  // the picture the game draws, whatever the window's size
  SDL_Rect windowed{};                     // where the window goes back to from full screen
  bool windowedBorderless = true;          // and whether it had a frame there
};

// Device-level input gathered as events enter the queue: what a person is
// doing now, ahead of the messages the game has taken off the queue.
struct LiveInput {
  bool keyDown[256] = {};
  bool focused = false;
  bool shown = false;  // mapped and not minimised
  int32_t relativeX = 0, relativeY = 0, wheel = 0;
  bool buttonDown[4] = {};
  bool hasWarpTarget = false;
  int32_t warpX = 0, warpY = 0;
  bool userMovedPointer = false;  // since TakeUserPointerMove last looked
  int32_t userPointerX = 0, userPointerY = 0;  // client pixels
};

LiveInput& CurrentLiveInput();
// False for the video drivers without a screen (offscreen, dummy) or before
// the video system starts.
bool HasRealScreen();
SDL_Window* CurrentSdlWindow();

}  // namespace platform
