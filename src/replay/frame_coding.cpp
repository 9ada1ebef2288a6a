/*
 * Stores a frame's readings as differences from the frame before and rebuilds them in order.
 * EncodeFrame compares encoded bytes place by place and wraps the payload in its length and check,
 * which Decode expects already removed. The decoder keeps a span of each reading's bytes, so that
 * a set bit in the next frame can point back to them.
 */
#include "replay/frame_coding.h"

#include "replay/byte_coding.h"

namespace replay {

void EncodedReadings::Add(const Reading& reading) {
  EncodeReading(reading, bytes);
  ends.push_back(static_cast<uint32_t>(bytes.size()));
}

std::string_view EncodedReadings::At(size_t index) const {
  const size_t begin = index == 0 ? 0 : ends[index - 1];
  return std::string_view(bytes).substr(begin, ends[index] - begin);
}

void EncodedReadings::Clear() {
  bytes.clear();
  ends.clear();
}

uint16_t FrameCheck(std::span<const uint8_t> payload) { return static_cast<uint16_t>(Crc32(payload) & 0xFFFF); }

void EncodeFrame(const EncodedReadings& current, const EncodedReadings& previous, std::string& out) {
  const size_t count = current.ends.size();
  std::string payload;
  PutVarint(payload, count);
  const size_t bitmap = payload.size();
  // Reserved as zeros and filled in below. Ten readings take two bytes, and reading 9 is bit 1 of
  // the second.
  payload.append((count + 7) / 8, '\0');
  for (size_t i = 0; i < count; ++i) {
    if (i < previous.ends.size() && current.At(i) == previous.At(i))
      payload[bitmap + i / 8] = static_cast<char>(payload[bitmap + i / 8] | (1 << (i % 8)));
    else
      payload += current.At(i);
  }
  PutVarint(out, payload.size());
  out += payload;
  PutFixed(out, FrameCheck({reinterpret_cast<const uint8_t*>(payload.data()), payload.size()}));
}

bool FrameDecoder::Decode(std::span<const uint8_t> payload, std::vector<Reading>& readings) {
  ByteCursor cursor(payload);
  uint64_t count = 0;
  // The count is bounded before it sizes any vector.
  if (!ReadVarint(cursor, count) || count > kMaxFrameReadings || !cursor.Holds((count + 7) / 8, 1)) return false;
  const size_t bitmap = cursor.Position();
  cursor.Skip((count + 7) / 8);
  current.clear();
  readings.resize(count);
  for (size_t i = 0; i < count; ++i) {
    if (payload[bitmap + i / 8] & (1 << (i % 8))) {
      if (i >= previous.size()) return false;
      ByteCursor repeated(previous[i]);
      if (!DecodeReading(repeated, readings[i])) return false;
      // The repeated bytes are carried forward, so a reading can repeat over many frames.
      current.push_back(previous[i]);
    } else {
      const size_t begin = cursor.Position();
      if (!DecodeReading(cursor, readings[i])) return false;
      current.push_back(payload.subspan(begin, cursor.Position() - begin));
    }
  }
  // Unused high bits of the bitmap's last byte must be clear: each frame has one coding.
  if (count % 8 && payload[bitmap + count / 8] >> (count % 8)) return false;
  if (cursor.Remaining() != 0) return false;
  // Only a frame that decoded whole becomes the base for the next one.
  previous.swap(current);
  return true;
}

}  // namespace replay
