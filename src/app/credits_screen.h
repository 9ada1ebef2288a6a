// The scrolling credits, reached from the main menu: the title and the
// text rise 120 pixels a second from below the bottom edge; after ten
// seconds, or at once on Escape or the pad's Start, the main menu returns
// with the text put back below the screen. Page "credits".
#pragma once

#include "app/screen.h"

class CreditsScreen : public PageScreen {
 public:
  explicit CreditsScreen(ScreenContext& context);

  void Update(float dt) override;
  void UseGamepadWording() override;

  float Seconds() const { return seconds; }  // since the credits began; 0 outside them

 private:
  void End();
  void Place(int32_t scrolled);

  BetterTextElement* title = nullptr;
  BetterTextElement* text = nullptr;
  BetterTextElement* skipText = nullptr;
  float seconds = 0.0f;
};
