// The splash: the first logo for three seconds, the second until six, then
// the main menu; Escape or the pad's Start skips straight there. The logos
// take turns, so they are named elements of page "splash" but no list.
#pragma once

#include "app/screen.h"

class SplashScreen : public Screen {
 public:
  explicit SplashScreen(ScreenContext& context);

  void Leave(GameState to) override;
  void Update(float dt) override;
  void UseGamepadWording() override;

  float Seconds() const { return seconds; }  // since the game started

 private:
  static constexpr float kFirstLogoEnd = 3.0f, kSecondLogoEnd = 6.0f;

  ScreenContext& context;
  BetterImageElement* firstLogo = nullptr;
  BetterImageElement* secondLogo = nullptr;
  BetterTextElement* skipText = nullptr;
  float seconds = 0.0f;
};
