// Script pieces for the menu tests: where the pages' controls are in the
// 1920 x 1080 layout, and the lines that click them or leave the splash.
#pragma once

#include <string>

#include "script_session.h"

struct ScreenPoint {
  int x, y;
};

// Centres of the main menu's buttons and of the Back button.
inline constexpr ScreenPoint kStartButton{960, 260}, kOptionsButton{960, 420}, kCreditsButton{960, 600},
    kGlossaryButton{960, 780}, kQuitButton{960, 940}, kBackButton{165, 1047};

// Moves the pointer at frame, presses at frame + 1, releases at frame + 2.
inline std::string ClickAt(int frame, ScreenPoint point) {
  const std::string f = std::to_string(frame);
  return f + " mouse move " + std::to_string(point.x) + " " + std::to_string(point.y) + "\n" +
         std::to_string(frame + 1) + " mouse down left\n" + std::to_string(frame + 2) + " mouse up left\n";
}

// Escape (or any key) held for one frame.
inline std::string TapKey(int frame, int virtualKey = 27) {
  const std::string key = std::to_string(virtualKey);
  return std::to_string(frame) + " key down " + key + "\n" + std::to_string(frame + 1) + " key up " + key + "\n";
}

// Escape at frames 1-2: the main menu shows from frame 3 on.
inline std::string SkipSplash() { return TapKey(1); }
