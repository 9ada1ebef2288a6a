// Watching a replay in the game's window. Space pauses and resumes, ']'
// and '[' double and halve the speed (0.25x to 8x), Escape or the window's
// close button leave. The frames are paced by the replay's own millisecond
// clock at the chosen speed: the rules see the same recorded frames at any
// speed, only the wall time between them changes (a machine slower than
// the speed asks shows them as fast as it can).
#pragma once

#include <chrono>
#include <cstdint>

#include "app/application.h"
#include "replay/player.h"

class ReplayViewer final : public LoopObserver {
 public:
  static constexpr double kSlowest = 0.25, kFastest = 8.0;

  explicit ReplayViewer(replay::Player& played) : player(played) {}
  void BeforeIteration(Application& application, uint64_t iteration) override;
  void AfterIteration(Application&, uint64_t) override {}
  double Speed() const { return speed; }

 private:
  using WallClock = std::chrono::steady_clock;

  // The viewer's keys, from the messages the game's turn took and the queue.
  void TakeViewerInput(Application& application);
  void Handle(const platform::WindowMessage& message, Application& application);
  void WaitForTheFrame();
  void Anchor();

  replay::Player& player;
  double speed = 1.0;
  bool paused = false;
  bool anchored = false;
  WallClock::time_point wallAnchor;
  uint32_t replayAnchorMs = 0;
};
