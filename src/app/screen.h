// A screen: one page of the game and the work it does each update.
//
// The Game makes each screen once, after the UIManager exists; the screen
// builds its page's elements in its constructor (the order in which the
// screens are made is the pages' draw order). At the first update in a new
// state the Game leaves the old state's screen and enters the new one,
// both before that update's own work, so a screen never has to work out
// its first frame. The element pointers a screen keeps follow the
// UIManager's rules: valid until the Game's Shutdown. Times are seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/game_state.h"
#include "app/page_builder.h"
#include "audio/sound_bank.h"
#include "input/input_state.h"
#include "platform/input_devices.h"
#include "platform/virtual_keys.h"
#include "ui/blink.h"
#include "ui/ui_manager.h"

class Screen {
 public:
  virtual ~Screen() = default;

  virtual void Enter(GameState /*from*/) {}
  virtual void Leave(GameState /*to*/) {}
  virtual void Update(float dt) = 0;
  // Once a pad is seen, prompts name its buttons for the rest of the run.
  virtual void UseGamepadWording() {}
};

// What the screens share of the game, handed to each when it is made. The
// Game owns everything referred to here and outlives its screens.
struct ScreenContext {
  UIManager& ui;
  SoundBank& sounds;
  InputState& input;
  const platform::GamePad::State& pad;  // this update's reading of player 0's pad
  const platform::GamePadButtonStateTracker& padButtons;
  SharedBlink& blink;
  std::function<void(GameState)> setState;
  std::function<void()> playClick;
  std::function<void()> switchScreens;  // leave and enter now, not at the next update
  std::function<VolumeSettings()> volumes;
  int32_t width = 0, height = 0;

  bool EscapeHeld() const { return input.IsKeyDown(platform::vk::Escape); }
  static bool Pressed(platform::ButtonState button) { return button == platform::ButtonState::PRESSED; }
};

// A screen whose page is one list of elements, shown on entering and
// hidden on leaving; its builder names the elements after the page.
class PageScreen : public Screen {
 public:
  void Enter(GameState /*from*/) override { ShowElements(page, true); }
  void Leave(GameState /*to*/) override { ShowElements(page, false); }

 protected:
  PageScreen(ScreenContext& shared, std::string name)
      : context(shared), pageName(std::move(name)), page(shared.ui.Page(pageName)) {}
  PageBuilder Build() const { return PageBuilder(context.ui, pageName, context.playClick); }

  ScreenContext& context;
  const std::string pageName;
  ElementList& page;
};
