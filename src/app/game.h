// The Game: owner of everything the program shows and plays.
//
// The Application constructs it, calls Initialize once, Update and Draw
// every frame, then Shutdown. It owns the renderer (and through it the GPU
// context and UI), the input state and the input devices, the sound bank,
// the frame timer and the current state. The arena world exists only between the main
// menu's Start and the return to the main menu.
#pragma once

#include <cstdint>
#include <memory>

#include "app/frame_timer.h"
#include "audio/sound_bank.h"
#include "app/game_state.h"
#include "app/input_state.h"
#include "platform/input_devices.h"
#include "render/renderer.h"

namespace platform {
class Window;
}

class Game {
 public:
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The renderer's result; everything else is built whatever it is.
  bool Initialize(int layoutWidth, int layoutHeight, platform::Window& window);
  void Shutdown();

  GameState SetState(GameState newState);
  void Update(int windowWidth, int windowHeight);
  bool Draw();

  GameState previousState = GameState::None;
  GameState state = GameState::Splash;
  std::unique_ptr<platform::GamePad> gamePad;
  platform::GamePadButtonStateTracker gamePadTracker;
  platform::GamePad::State padState;  // this update's reading of player 0's pad
  float virtualCursor[2] = {960.0f, 540.0f};
  SoundBank sounds;  // the audio engine and the menu-level sounds; its retryAudio drives the reset
  std::unique_ptr<platform::Keyboard> keyboard;
  platform::KeyboardStateTracker keyboardTracker;
  std::unique_ptr<platform::Mouse> mouse;
  platform::MouseButtonStateTracker mouseTracker;
  float reloadSpin = 0.0f;
  float blinkAlpha = 0.5f;
  bool blinkRising = true;
  FrameTimer timer;
  Direct3DContext* graphics = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<InputState> input;
  int32_t width = 0, height = 0;
  float creditsTimer = 0.0f;
  bool roundCleared = true;
  float countdown = 5.0f;
  uint32_t round = 0;
  float splashTimer = 0.0f;
  float firstLogoEnd = 3.0f, secondLogoEnd = 6.0f;
  float countdownTick = 1.0f;
  bool shopVisitedThisRound = false;
  bool quitRequested = false;
  float upArrowTimer = 0.0f, sideArrowTimer = 0.0f, downArrowTimer = 0.0f;
  float totalTime = 0.0f;

 private:
  void ReadInputDevices();
};
