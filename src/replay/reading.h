// One reading the game took of its clocks or its input, as a replay keeps
// it, and its coding. Clocks are kept as the change since the previous
// reading of the same clock (the first from 0), so a frame's clock readings
// take a byte or a few; the other kinds keep the value the game saw.
//
// EncodeReading appends a reading's tag and value; DecodeReading takes one
// back and refuses (false) a tag or value the game could never have read: a
// flag other than 0 or 1, a message kind or key code out of range, a stick
// past full travel, a count past 32 bits.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_bytes.h"
#include "platform/reading_tap.h"

namespace replay {

enum class ReadingKind : uint8_t {
  PerformanceCounter,
  PerformanceFrequency,
  TickCount,
  TimeMs,
  SecondsSinceEpoch,
  Message,
  Active,
  Shown,
  Key,
  MouseDevice,
  Pad,
  WindowRect,
  Count
};

ReadingKind KindOf(platform::ClockReading clock);
ReadingKind KindOf(platform::WindowFlag flag);
bool IsClock(ReadingKind kind);
// The reading's name in messages, e.g. "TickCount".
const char* KindName(ReadingKind kind);

struct Reading {
  ReadingKind kind = ReadingKind::Count;
  int64_t clockChange = 0;  // clocks: this reading less the previous one
  bool present = false;     // Message: one was taken; MouseDevice, WindowRect: the read succeeded; flags
  uint8_t key = 0;          // Key: the virtual-key code (present: down)
  platform::WindowMessage message;
  platform::MouseDeviceState mouse;
  platform::GamePad::State pad;
  platform::WindowRect rect;
};

void EncodeReading(const Reading& reading, std::string& out);
bool DecodeReading(ByteCursor& cursor, Reading& reading);

}  // namespace replay
