/*
 * Reports errors, checks that a display exists and looks up the login name. MessageBox falls back
 * to stderr when NobodyToAsk says a box would wait unanswered, or when SDL cannot show one.
 * VideoDriverShowsTheGame reports through it too, so SetUnattended must come first to keep that
 * quiet.
 */
#include "platform/system.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>

#include "platform/window_native.h"

namespace platform {
namespace {

bool unattended = false;

bool NobodyToAsk() {
  if (unattended) return true;
  // With video not yet started the driver is null, and the environment check below decides.
  if (SDL_GetCurrentVideoDriver() && !HasRealScreen()) return true;
  return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

void SetUnattended(bool value) { unattended = value; }

void MessageBox(const std::string& text, const std::string& caption) {
  // Modal to the game window, so the game waits for the answer.
  if (NobodyToAsk() ||
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), CurrentSdlWindow()) != 0)
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
}

bool VideoDriverShowsTheGame() {
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  // An empty value counts as unset.
  if (requested && *requested) return true;
  // A failure here is the window's to report when it is created.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return true;
  const bool realScreen = HasRealScreen();
  const char* chosen = SDL_GetCurrentVideoDriver();
  // Copied before the subsystem quits, which can invalidate SDL's pointer.
  const std::string driver = chosen ? chosen : "";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (realScreen) return true;
  MessageBox("Error: there is no display to show the game on (SDL fell back to its \"" + driver +
                 "\" video driver, which shows nothing). Start the game from a desktop session, or name a "
                 "video driver in SDL_VIDEODRIVER.",
             "Error");
  return false;
}

std::string GetUserName() {
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  // A user without an entry gives 0 with found null. pw_name points into buffer, so it is returned
  // as a copy.
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name[0])
    return found->pw_name;
  return "Player";
}

}  // namespace platform
