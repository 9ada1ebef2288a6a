// Plays a replay back: while a Player lives it is the installed reading tap
// and every reading the game takes is replaced by the recorded one, frame by
// frame (platform::EndReadingFrame moves to the next), so the game plays the
// recorded session again. The live input is not lost: the messages the
// viewer gives meanwhile are kept for TakeViewerMessage (pause, speed, leave).
//
// Playback stops when the frames run out (Finished, Reason empty) or when the
// game takes a reading the replay does not hold at that place, which a
// replay of this game version and content never does (Finished, Reason says
// where). From then on the readings pass live. The replay must outlive the
// player; one recorder or player at a time.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/reading_tap.h"
#include "replay/frame_coding.h"
#include "replay/replay_file.h"

namespace replay {

class Player final : public platform::ReadingTap {
 public:
  explicit Player(const Replay& replay);  // installs the player
  ~Player() override;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  bool Finished() const { return finished; }
  const std::string& Reason() const { return reason; }
  size_t Frame() const { return frame; }  // frames played so far
  size_t FrameCount() const { return replay.frames.size(); }
  // The millisecond tick count the replay last gave the game.
  uint32_t LastTickCount() const {
    return static_cast<uint32_t>(lastClock[static_cast<size_t>(platform::ClockReading::TickCount)]);
  }
  bool TakeViewerMessage(platform::WindowMessage& message);

  void Clock(platform::ClockReading clock, int64_t& value) override;
  void Message(bool& taken, platform::WindowMessage& message) override;
  void Flag(platform::WindowFlag flag, bool& value) override;
  void Key(uint8_t virtualKey, bool& down) override;
  void MouseDevice(bool& read, platform::MouseDeviceState& state) override;
  void Pad(platform::GamePad::State& state) override;
  void WindowRectangle(bool& read, platform::WindowRect& rect) override;
  void EndFrame() override;
  bool WaitsForMessages() const override { return finished; }

 private:
  static constexpr size_t kViewerMessages = 64;

  void LoadFrame();
  const Reading* Next(ReadingKind kind);
  void Stop(std::string why);

  const Replay& replay;
  FrameDecoder decoder;
  std::vector<Reading> readings;
  size_t next = 0;  // the next reading of the frame
  size_t frame = 0;
  bool finished = false;
  std::string reason;
  std::array<int64_t, 5> lastClock{};
  std::deque<platform::WindowMessage> viewerMessages;
};

}  // namespace replay
