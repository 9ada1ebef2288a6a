// The Application: the window, the main loop and the frame-rate read-out.
//
// One per process, reachable through TheApplication() between the start of
// Initialize and the end of Shutdown (the window procedure uses it). The
// loop handles at most one window message per iteration, then runs one game
// frame, unless the window is hidden or minimised, or the game is paused
// without the focus: then it waits for the next message (at most
// kIdleWaitMs) and draws nothing. A LoopObserver, when set, is told about every
// iteration: scripts and tests drive the real loop through it. What an
// observer reads of the devices and clocks is not part of a replay, and each
// iteration is one frame of the replay being recorded or played; a played
// replay that has run out ends the loop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/launch_options.h"
#include "app/replay_session.h"
#include "platform/window.h"

class Application;
class BetterTextElement;

class LoopObserver {
 public:
  virtual ~LoopObserver() = default;
  virtual void BeforeIteration(Application& application, uint64_t iteration) = 0;
  virtual void AfterIteration(Application& application, uint64_t iteration) = 0;
};

class Application {
 public:
  static constexpr const char* kClassName = "Gearwrack";
  static constexpr int kWidth = 1920, kHeight = 1080;
  static constexpr int kIdleWaitMs = 250;
  static constexpr const char* kIconFile = "icons/gearwrack-128.png";

  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  bool Initialize(const LaunchOptions& options = {});
  void Run();
  bool Frame();
  // Game shut-down and window destruction; safe after a failed Initialize.
  void Shutdown();

  void SetLoopObserver(LoopObserver* observer) { loopObserver = observer; }
  // Handles one message as the window procedure does.
  void HandleMessage(const platform::WindowMessage& message);

  std::unique_ptr<platform::Window> window;
  int32_t clientWidth = 0, clientHeight = 0;
  std::unique_ptr<Game> game;
  bool done = false;
  bool showFps = true;
  float framesPerSecond = 0.0f;
  float lastFrameMs = 0.0f;
  std::string fpsReadout = "FPS: ";  // the text the read-out shows
  BetterTextElement* fpsText = nullptr;  // the read-out; owned by the UIManager
  bool idle = false;  // the last iteration waited instead of drawing
  // The run's replay, recorded or played (--record, --replay); Initialize
  // fails with replayRefused set when the replay to play cannot be played.
  ReplaySession replay;
  bool replayRefused = false;
  uint32_t FramesDrawn() const { return frames; }

 private:
  void MeasureFrameTime();
  bool NothingToShow() const;

  LoopObserver* loopObserver = nullptr;
  uint64_t iterations = 0;
  uint32_t fpsFrameCounter = 0;
  float frameTimeRing[100] = {};
  uint32_t frames = 0;
  float lastTick = 0.0f;
  GameState lastDrawnState = GameState::None;
};

Application* TheApplication();
