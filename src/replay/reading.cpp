/*
 * Turns a reading into a tag byte and a value, and back. EncodeReading and DecodeReading use the
 * tag to pick a pair of functions from kKinds, and both functions of a pair must handle the same
 * fields in the same order. Messages, mouse, pad and rectangle start with a flag and end there
 * when it is false, so an absent one costs two bytes with its tag. The encoders write what they
 * are given; range checks are made on decoding.
 */
#include "replay/reading.h"

#include <array>
#include <cmath>
#include <limits>

#include "replay/byte_coding.h"

namespace replay {
namespace {

using platform::GamePad;

bool FitsInt32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

bool ReadFlag(ByteCursor& cursor, bool& flag) {
  uint8_t byte = 0;
  // Refusing bytes above 1 leaves each flag a single coding.
  if (!ReadByte(cursor, byte) || byte > 1) return false;
  flag = byte == 1;
  return true;
}

bool ReadInt32(ByteCursor& cursor, int32_t& value) {
  // Read at full width first, so 2147483648 is refused instead of being cut down to a negative
  // number.
  int64_t wide = 0;
  if (!ReadSigned(cursor, wide) || !FitsInt32(wide)) return false;
  value = static_cast<int32_t>(wide);
  return true;
}

void PutFlag(std::string& out, bool flag) { out.push_back(flag ? 1 : 0); }

// All five clocks share this pair. Any 64-bit change is accepted, including a negative one from a
// clock that moved back.
void EncodeClock(const Reading& r, std::string& out) { PutSigned(out, r.clockChange); }
bool DecodeClock(ByteCursor& c, Reading& r) { return ReadSigned(c, r.clockChange); }

void EncodeFlag(const Reading& r, std::string& out) { PutFlag(out, r.present); }
bool DecodeFlag(ByteCursor& c, Reading& r) { return ReadFlag(c, r.present); }

void EncodeMessage(const Reading& r, std::string& out) {
  PutFlag(out, r.present);
  if (!r.present) return;
  const platform::WindowMessage& m = r.message;
  out.push_back(static_cast<char>(m.kind));
  // Bit 0 is active and bit 1 is repeat; both set give 3, the largest value the decoder takes.
  out.push_back(static_cast<char>((m.active ? 1 : 0) | (m.repeat ? 2 : 0)));
  PutVarint(out, m.key);
  PutSigned(out, m.x);
  PutSigned(out, m.y);
  PutSigned(out, m.wheelDelta);
  PutVarint(out, m.xButton);
}

bool DecodeMessage(ByteCursor& c, Reading& r) {
  if (!ReadFlag(c, r.present)) return false;
  // Reset first, so a reused Reading keeps no old message when none was recorded.
  r.message = {};
  if (!r.present) return true;
  platform::WindowMessage& m = r.message;
  uint8_t kind = 0, bits = 0;
  uint64_t key = 0, xButton = 0;
  if (!ReadByte(c, kind) || kind > static_cast<uint8_t>(platform::Message::Other)) return false;
  if (!ReadByte(c, bits) || bits > 3 || !ReadVarint(c, key) || key > 255) return false;
  if (!ReadInt32(c, m.x) || !ReadInt32(c, m.y) || !ReadInt32(c, m.wheelDelta)) return false;
  if (!ReadVarint(c, xButton) || xButton > 2) return false;
  m.kind = static_cast<platform::Message>(kind);
  m.active = bits & 1;
  m.repeat = bits & 2;
  m.key = static_cast<uint32_t>(key);
  m.xButton = static_cast<uint32_t>(xButton);
  return true;
}

// The code is written even when the key is up, because Player::Key compares it with the key the
// game asks for.
void EncodeKey(const Reading& r, std::string& out) {
  out.push_back(static_cast<char>(r.key));
  PutFlag(out, r.present);
}
bool DecodeKey(ByteCursor& c, Reading& r) { return ReadByte(c, r.key) && ReadFlag(c, r.present); }

void EncodeMouse(const Reading& r, std::string& out) {
  PutFlag(out, r.present);
  if (!r.present) return;
  PutSigned(out, r.mouse.lX);
  PutSigned(out, r.mouse.lY);
  PutSigned(out, r.mouse.lZ);
  // Only bit 0x80 of each button is kept, one bit a button: the first and third down give 5.
  // Decoding gives back 0x80 or 0, so any other bits of the live value are not preserved.
  uint8_t buttons = 0;
  for (int i = 0; i < 4; ++i)
    if (r.mouse.rgbButtons[i] & 0x80) buttons |= static_cast<uint8_t>(1 << i);
  out.push_back(static_cast<char>(buttons));
}

bool DecodeMouse(ByteCursor& c, Reading& r) {
  r.mouse = {};
  if (!ReadFlag(c, r.present)) return false;
  if (!r.present) return true;
  uint8_t buttons = 0;
  if (!ReadInt32(c, r.mouse.lX) || !ReadInt32(c, r.mouse.lY) || !ReadInt32(c, r.mouse.lZ)) return false;
  if (!ReadByte(c, buttons) || buttons > 0x0F) return false;
  for (int i = 0; i < 4; ++i) r.mouse.rgbButtons[i] = (buttons >> i) & 1 ? 0x80 : 0;
  return true;
}

// The pad's buttons as bits, in this order, and its axes with their ranges.
bool& PadButtonOf(GamePad::State& s, int index) {
  // The place in this array is the button's bit number in the replay, so reordering it would
  // change the meaning of recorded files. Returning a reference lets the encoder read and the
  // decoder write through the same list.
  std::array<bool*, 14> buttons = {&s.buttons.a,           &s.buttons.b,          &s.buttons.x,
                                   &s.buttons.y,           &s.buttons.leftStick,  &s.buttons.rightStick,
                                   &s.buttons.leftShoulder, &s.buttons.rightShoulder, &s.buttons.back,
                                   &s.buttons.start,       &s.dpad.up,            &s.dpad.down,
                                   &s.dpad.right,          &s.dpad.left};
  return *buttons[index];
}
// Must equal the size of the array above: the loops index by it, and DecodePad refuses any higher
// bit.
constexpr int kPadButtons = 14;

// An axis as its lowest allowed value and an accessor to its field; the highest is 1 for each of
// them.
struct PadAxis {
  float lowest;
  float& (*of)(GamePad::State&);
};
// An entry's place is its bit in the one-byte moved mask, so there is room for eight axes at most.
constexpr PadAxis kPadAxes[] = {
    {-1, [](GamePad::State& s) -> float& { return s.thumbSticks.leftX; }},
    {-1, [](GamePad::State& s) -> float& { return s.thumbSticks.leftY; }},
    {-1, [](GamePad::State& s) -> float& { return s.thumbSticks.rightX; }},
    {-1, [](GamePad::State& s) -> float& { return s.thumbSticks.rightY; }},
    {0, [](GamePad::State& s) -> float& { return s.triggers.left; }},
    {0, [](GamePad::State& s) -> float& { return s.triggers.right; }},
};
constexpr int kPadAxisCount = static_cast<int>(std::size(kPadAxes));

void EncodePad(const Reading& r, std::string& out) {
  // Copied because the accessors need a State they may modify, while the reading is const.
  GamePad::State pad = r.pad;
  PutFlag(out, pad.connected);
  if (!pad.connected) return;
  uint64_t buttons = 0;
  for (int i = 0; i < kPadButtons; ++i)
    if (PadButtonOf(pad, i)) buttons |= uint64_t{1} << i;
  PutVarint(out, buttons);
  uint8_t moved = 0;  // the axes away from rest, whose values follow
  for (int i = 0; i < kPadAxisCount; ++i)
    if (kPadAxes[i].of(pad) != 0.0f) moved |= static_cast<uint8_t>(1 << i);
  out.push_back(static_cast<char>(moved));
  // The mask goes out before the values, since it tells the decoder which floats follow. With only
  // leftX and the right trigger off zero it is 1 + 32 = 33, and two floats come after it.
  for (int i = 0; i < kPadAxisCount; ++i)
    if (moved & (1 << i)) PutFixed(out, kPadAxes[i].of(pad));
}

bool DecodePad(ByteCursor& c, Reading& r) {
  r.pad = {};
  if (!ReadFlag(c, r.pad.connected)) return false;
  if (!r.pad.connected) return true;
  uint64_t buttons = 0;
  uint8_t moved = 0;
  // Anything left after the shift is a bit with no button behind it.
  if (!ReadVarint(c, buttons) || buttons >> kPadButtons) return false;
  if (!ReadByte(c, moved) || moved >> kPadAxisCount) return false;
  for (int i = 0; i < kPadButtons; ++i) PadButtonOf(r.pad, i) = (buttons >> i) & 1;
  for (int i = 0; i < kPadAxisCount; ++i) {
    if (!(moved & (1 << i))) continue;
    float value = 0;
    // The finite test is needed because NaN would pass both range comparisons.
    if (!c.Read(value) || !std::isfinite(value) || value < kPadAxes[i].lowest || value > 1) return false;
    kPadAxes[i].of(r.pad) = value;
  }
  return true;
}

void EncodeRect(const Reading& r, std::string& out) {
  PutFlag(out, r.present);
  if (!r.present) return;
  for (int32_t edge : {r.rect.left, r.rect.top, r.rect.right, r.rect.bottom}) PutSigned(out, edge);
}

bool DecodeRect(ByteCursor& c, Reading& r) {
  r.rect = {};
  if (!ReadFlag(c, r.present)) return false;
  // An absent rectangle is a valid reading and stays reset.
  return !r.present || (ReadInt32(c, r.rect.left) && ReadInt32(c, r.rect.top) && ReadInt32(c, r.rect.right) &&
                        ReadInt32(c, r.rect.bottom));
}

// What one kind needs: its name for messages, and the functions for the bytes after the tag.
struct KindRow {
  const char* name;
  void (*encode)(const Reading&, std::string&);
  bool (*decode)(ByteCursor&, Reading&);
};

// In ReadingKind's order.
constexpr KindRow kKinds[] = {
    {"PerformanceCounter", EncodeClock, DecodeClock},
    {"PerformanceFrequency", EncodeClock, DecodeClock},
    {"TickCount", EncodeClock, DecodeClock},
    {"TimeMs", EncodeClock, DecodeClock},
    {"SecondsSinceEpoch", EncodeClock, DecodeClock},
    {"Message", EncodeMessage, DecodeMessage},
    {"Active", EncodeFlag, DecodeFlag},
    {"Shown", EncodeFlag, DecodeFlag},
    {"Key", EncodeKey, DecodeKey},
    {"MouseDevice", EncodeMouse, DecodeMouse},
    {"Pad", EncodePad, DecodePad},
    {"WindowRect", EncodeRect, DecodeRect},
};
// Catches a kind added without a row, but not rows in the wrong order.
static_assert(std::size(kKinds) == static_cast<size_t>(ReadingKind::Count));

}  // namespace

ReadingKind KindOf(platform::ClockReading clock) {
  // The clock kinds come first in ReadingKind and must keep ClockReading's order: a clock numbered
  // 2 becomes TickCount.
  return static_cast<ReadingKind>(static_cast<uint8_t>(ReadingKind::PerformanceCounter) + static_cast<uint8_t>(clock));
}

ReadingKind KindOf(platform::WindowFlag flag) {
  return flag == platform::WindowFlag::Active ? ReadingKind::Active : ReadingKind::Shown;
}

// Holds only while the clocks stay at the front of the enum.
bool IsClock(ReadingKind kind) { return kind <= ReadingKind::SecondsSinceEpoch; }

const char* KindName(ReadingKind kind) {
  // Count has no row; Player passes it when a frame has no reading left.
  return kind < ReadingKind::Count ? kKinds[static_cast<size_t>(kind)].name : "end of frame";
}

void EncodeReading(const Reading& reading, std::string& out) {
  out.push_back(static_cast<char>(reading.kind));
  // The kind indexes the table directly, so it must be below Count, which is a new Reading's
  // default.
  kKinds[static_cast<size_t>(reading.kind)].encode(reading, out);
}

bool DecodeReading(ByteCursor& cursor, Reading& reading) {
  uint8_t tag = 0;
  // The tag is checked before it becomes an enum value and a table index.
  if (!ReadByte(cursor, tag) || tag >= static_cast<uint8_t>(ReadingKind::Count)) return false;
  reading.kind = static_cast<ReadingKind>(tag);
  // Only this kind's own fields are set; the others keep what the Reading held before.
  return kKinds[tag].decode(cursor, reading);
}

}  // namespace replay
