/*
 * Gathers one loop iteration's readings in current, in the order the callbacks arrive, and turns
 * them into one encoded frame. EndFrame codes that list against the previous frame's and hands the
 * bytes to the writer, so both lists must survive from one frame to the next.
 */
#include "replay/recorder.h"

namespace replay {

std::unique_ptr<Recorder> Recorder::Start(const std::string& path, const ReplayHeader& header, std::string& error) {
  std::unique_ptr<ReplayWriter> writer = ReplayWriter::Create(path, header, error);
  if (!writer) return nullptr;
  auto recorder = std::unique_ptr<Recorder>(new Recorder(std::move(writer)));
  platform::InstallReadingTap(recorder.get());
  return recorder;
}

Recorder::Recorder(std::unique_ptr<ReplayWriter> replayWriter) : writer(std::move(replayWriter)) {}

Recorder::~Recorder() {
  // Another tap may have been installed since Start and must stay; the pointer is cleared only
  // while it still names this object.
  if (platform::InstalledReadingTap() == this) platform::InstallReadingTap(nullptr);
}

void Recorder::Clock(platform::ClockReading clock, int64_t& value) {
  int64_t& last = lastClock[static_cast<size_t>(clock)];
  Reading reading{.kind = KindOf(clock)};
  // Unsigned subtraction wraps where signed overflow would be undefined. lastClock starts at zero,
  // so readings of 1000 and 1016 on one clock are stored as 1000 and 16.
  reading.clockChange = static_cast<int64_t>(static_cast<uint64_t>(value) - static_cast<uint64_t>(last));
  last = value;
  current.Add(reading);
}

void Recorder::Message(bool& taken, platform::WindowMessage& message) {
  Reading reading{.kind = ReadingKind::Message, .present = taken};
  if (taken) reading.message = message;
  current.Add(reading);
}

void Recorder::Flag(platform::WindowFlag flag, bool& value) {
  current.Add(Reading{.kind = KindOf(flag), .present = value});
}

void Recorder::Key(uint8_t virtualKey, bool& down) {
  current.Add(Reading{.kind = ReadingKind::Key, .present = down, .key = virtualKey});
}

void Recorder::MouseDevice(bool& read, platform::MouseDeviceState& state) {
  Reading reading{.kind = ReadingKind::MouseDevice, .present = read};
  if (read) reading.mouse = state;
  current.Add(reading);
}

void Recorder::Pad(platform::GamePad::State& state) {
  Reading reading{.kind = ReadingKind::Pad};
  reading.pad = state;
  current.Add(reading);
}

void Recorder::WindowRectangle(bool& read, platform::WindowRect& rect) {
  Reading reading{.kind = ReadingKind::WindowRect, .present = read};
  if (read) reading.rect = rect;
  current.Add(reading);
}

void Recorder::EndFrame() {
  frameBytes.clear();
  EncodeFrame(current, previous, frameBytes);
  writer->AppendFrame(frameBytes);
  writer->FlushIfDue();
  // The frame just written becomes what the next one is encoded against; Clear then empties the
  // older list for reuse.
  std::swap(current, previous);
  current.Clear();
  ++frames;
}

}  // namespace replay
