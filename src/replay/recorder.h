// Records a replay: while a Recorder lives it is the installed reading tap
// (platform/reading_tap.h), writes down every reading the game takes, and at
// each end of a main-loop iteration (platform::EndReadingFrame) adds the
// frame to the file through its ReplayWriter. The readings themselves pass
// on unchanged, so a recorded game plays as an unrecorded one.
//
// One recorder or player at a time: starting one replaces the tap of the
// other, and destroying it removes the tap.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/reading_tap.h"
#include "replay/frame_coding.h"
#include "replay/replay_writer.h"

namespace replay {

class Recorder final : public platform::ReadingTap {
 public:
  // Creates the file at path with header and installs the recorder; null
  // with the reason when the file cannot be made.
  static std::unique_ptr<Recorder> Start(const std::string& path, const ReplayHeader& header, std::string& error);
  ~Recorder() override;  // the frame in progress is dropped, the rest written

  uint64_t Frames() const { return frames; }
  const ReplayWriter& Writer() const { return *writer; }

  void Clock(platform::ClockReading clock, int64_t& value) override;
  void Message(bool& taken, platform::WindowMessage& message) override;
  void Flag(platform::WindowFlag flag, bool& value) override;
  void Key(uint8_t virtualKey, bool& down) override;
  void MouseDevice(bool& read, platform::MouseDeviceState& state) override;
  void Pad(platform::GamePad::State& state) override;
  void WindowRectangle(bool& read, platform::WindowRect& rect) override;
  void EndFrame() override;

 private:
  explicit Recorder(std::unique_ptr<ReplayWriter> writer);

  std::unique_ptr<ReplayWriter> writer;
  std::array<int64_t, 5> lastClock{};  // by platform::ClockReading
  EncodedReadings current, previous;
  std::string frameBytes;
  uint64_t frames = 0;
};

}  // namespace replay
