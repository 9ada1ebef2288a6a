/*
 * Translates between SDL scancodes and key names, checking the input before SDL sees it.
 */
#include "platform/key_names.h"

#include <SDL.h>

namespace platform {

std::string ScancodeName(int scancode) {
  if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return "";
  return SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
}

int ScancodeFromName(const std::string& name) {
  // c_str() would end at an embedded zero, letting a longer string match the name before it.
  if (name.empty() || name.find('\0') != std::string::npos) return 0;
  return SDL_GetScancodeFromName(name.c_str());
}

std::string LayoutKeyName(int scancode) {
  if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return "";
  const std::string name = SDL_GetKeyName(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)));
  return name.empty() ? ScancodeName(scancode) : name;
}

}  // namespace platform
