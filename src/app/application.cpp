/*
 * Brings up the window and the game, drives them until something ends the loop, and tears them
 * down. Initialize starts the replay before any window exists; Run then decides in each pass
 * whether to sleep or to measure and draw a frame. The state read back after drawing feeds the
 * next pass's decision. Shutdown checks for a game first, since Initialize can fail before making
 * one.
 */
#include "app/application.h"

#include <algorithm>
#include <cstdio>

#include "arena_world/arena_world.h"
#include "input/action_input.h"
#include "platform/clock.h"
#include "platform/reading_tap.h"
#include "player/player.h"
#include "ui/ui_manager.h"

namespace {
// Not owned. Set first and cleared last, so window messages sent while the window is created or
// destroyed still find the Application.
Application* theApplication = nullptr;
}

Application* TheApplication() { return theApplication; }

Application::Application() = default;
Application::~Application() = default;

bool Application::Initialize(const LaunchOptions& launchOptions) {
  theApplication = this;
  // The window and the game below read this copy, so any change replay.Start makes to it reaches
  // them.
  LaunchOptions options = launchOptions;
  if (std::string error; !replay.Start(options, error)) {
    std::fprintf(stderr, "Gearwrack cannot play the replay: %s\n", error.c_str());
    replayRefused = true;
    return false;
  }
  window = platform::Window::Create(kClassName, kWidth, kHeight, options.fullscreen);
  if (!window) return false;
  if (std::string error; !window->SetIcon(kIconFile, error)) std::fprintf(stderr, "Gearwrack: %s\n", error.c_str());
  window->Show();
  game = std::make_unique<Game>();
  game->settingsFile = options.settingsFile;
  game->startFromDefaults = options.resetSettings;
  game->launchRenderScale = options.renderScale;
  game->defaultRenderScale = options.defaultRenderScale;
  game->input->mouseDevice = std::make_unique<platform::RelativeMouse>(*window);
  if (game->renderer && game->Initialize(kWidth, kHeight, *window)) {
    fpsText = game->renderer->GetUIManager()->CreateText({1750, 30}, fpsReadout, {1, 1, 1, 1}, "Coalition_18", true);
    if (fpsText) fpsText->outline = {0, 0, 0, 1};  // readable over the white player model
    return true;
  }
  return false;
}

void Application::Run() {
  game->quitRequested = false;
  while (!game->quitRequested && !done) {
    if (loopObserver) {
      platform::UntappedReadings observerReadings;
      loopObserver->BeforeIteration(*this, iterations);
    }
    platform::ShowCursor(false);
    platform::WindowMessage message;
    if (window->PeekMessage(message)) {
      if (message.kind == platform::Message::Quit) {
        // The continue goes straight to the loop test, so this pass ends without a frame,
        // EndReadingFrame or AfterIteration.
        done = true;
        continue;
      }
      HandleMessage(message);
    }
    if (!window->IsActive() && game->state == GameState::Playing) {
      // Written directly instead of through SetState; the pause page is entered when SwitchScreens
      // next compares state with enteredState.
      game->previousState = GameState::Playing;
      game->state = GameState::Paused;
    }
    platform::SetRelativeMouseMode(game->MouseTurnsCamera());
    // Decided after the focus check: when play loses the focus, lastDrawnState is still Playing,
    // so one frame draws the pause page and the next pass waits.
    idle = NothingToShow();
    if (idle) {
      window->WaitForMessage(kIdleWaitMs);
    } else {
      MeasureFrameTime();
      if (!Frame()) done = true;
      lastDrawnState = game->state;
      if (game->WorldExists()) replay.NoteScore(game->world->player->points);
    }
    platform::EndReadingFrame();
    if (replay.Playing() && replay.GetPlayer()->Finished()) done = true;
    if (loopObserver) {
      platform::UntappedReadings observerReadings;
      loopObserver->AfterIteration(*this, iterations);
    }
    ++iterations;
  }
}

// Hidden or minimised, or paused in the background once the pause page is
// on screen: a frame would show nothing new to anyone, so the loop sleeps on
// the message queue instead.
bool Application::NothingToShow() const {
  const bool pausedInBackground = game->state == GameState::Paused && !window->IsActive();
  return !window->IsShown() || (pausedInBackground && lastDrawnState == GameState::Paused);
}

// Frame times from the millisecond tick counter, averaged over the last
// hundred frames; 60 until there is a first measurement.
void Application::MeasureFrameTime() {
  const float now = static_cast<float>(platform::GetTickCount());
  if (frames == 0) lastTick = now;
  lastFrameMs = now - lastTick;
  lastTick = now;
  frameTimeRing[frames % 100] = lastFrameMs;
  const uint32_t count = std::min<uint32_t>(frames, 100);
  float sum = 0.0f;
  for (uint32_t i = 0; i < count; ++i) sum += frameTimeRing[i];
  const float average = count > 0 ? sum / static_cast<float>(count) : 0.0f;
  // A zero average cannot be divided by, so it reads as 60; an average of 16 ms gives 62.5, which
  // the read-out truncates to 62.
  framesPerSecond = average > 0.0f ? 1000.0f / average : 60.0f;
  ++frames;
}

bool Application::Frame() {
  if (++fpsFrameCounter == 10) {
    fpsFrameCounter = 0;
    fpsReadout = "FPS: " + std::to_string(static_cast<int>(framesPerSecond));
    if (fpsText) fpsText->SetText(fpsReadout);
  }
  game->Update();
  platform::WindowRect rect;
  if (window->GetWindowRect(rect)) {
    clientWidth = rect.right - rect.left;
    clientHeight = rect.bottom - rect.top;
  }
  if (KeyDown(*game->input, Action::FpsReadout)) {
    showFps = !showFps;
    if (fpsText) fpsText->SetVisible(showFps);
    // Clears the key so that one press does not flip the read-out again on the next frame.
    ReleaseKey(*game->input, Action::FpsReadout);
  }
  return game->Draw();
}

void Application::Shutdown() {
  // The element goes with the game's renderer, so the pointer is dropped first. The window is
  // released after the game because the renderer was set up on it.
  fpsText = nullptr;
  if (game) {
    game->Shutdown();
    game.reset();
  }
  platform::ShowCursor(true);
  window.reset();
  theApplication = nullptr;
}
