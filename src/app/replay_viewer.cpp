#include "app/replay_viewer.h"

#include <algorithm>
#include <thread>

#include "platform/virtual_keys.h"

namespace {
constexpr uint8_t kFasterKey = 0xDD, kSlowerKey = 0xDB;  // ']' and '['
constexpr auto kLongestWait = std::chrono::milliseconds(250);
constexpr auto kPausedPoll = std::chrono::milliseconds(20);
}  // namespace

void ReplayViewer::BeforeIteration(Application& application, uint64_t) {
  TakeViewerInput(application);
  while (paused && !application.done) {
    std::this_thread::sleep_for(kPausedPoll);
    TakeViewerInput(application);
  }
  WaitForTheFrame();
}

void ReplayViewer::TakeViewerInput(Application& application) {
  platform::WindowMessage message;
  while (player.TakeViewerMessage(message)) Handle(message, application);
  // Between the game's turns (and while paused) the queue is the viewer's alone.
  while (application.window->PeekMessage(message)) Handle(message, application);
}

void ReplayViewer::Handle(const platform::WindowMessage& message, Application& application) {
  using platform::Message;
  if (message.kind == Message::Close || message.kind == Message::Quit) application.done = true;
  if (message.kind != Message::KeyDown || message.repeat) return;
  if (message.key == platform::vk::Escape) application.done = true;
  if (message.key == platform::vk::Space) paused = !paused;
  if (message.key == kFasterKey) speed = std::min(speed * 2, kFastest);
  if (message.key == kSlowerKey) speed = std::max(speed / 2, kSlowest);
  anchored = false;  // the pace starts again from here
}

// Holds the next frame back until the wall time since the anchor, at this
// speed, has caught up with the replay's own.
void ReplayViewer::WaitForTheFrame() {
  const uint32_t replayMs = player.LastTickCount();
  if (!anchored) Anchor();
  const auto due = wallAnchor + std::chrono::duration_cast<WallClock::duration>(
                                    std::chrono::duration<double, std::milli>((replayMs - replayAnchorMs) / speed));
  const auto now = WallClock::now();
  if (due - now > kLongestWait) Anchor();  // a jump in the recorded clock: no long stall
  else if (due > now) std::this_thread::sleep_until(due);
}

void ReplayViewer::Anchor() {
  anchored = true;
  wallAnchor = WallClock::now();
  replayAnchorMs = player.LastTickCount();
}
