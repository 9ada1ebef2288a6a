// A replay's frames: the readings one iteration of the main loop took, in
// the order it took them. A frame is stored as
//   varint payload length | payload | 2-byte check (CRC-32's low half)
// and its payload as
//   varint reading count | one bit a reading, set when it is byte for byte
//   the previous frame's reading at the same place | the other readings.
// A steady frame (the same keys, no message, the clocks moving by the same
// amounts) so takes a few bytes. Frames must be decoded in order, from the
// first, as each refers to the one before it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "replay/reading.h"

namespace replay {

inline constexpr size_t kMaxFramePayload = 1 << 20;
inline constexpr size_t kMaxFrameReadings = 1 << 16;

// One frame's readings as EncodeReading wrote them, end to end.
struct EncodedReadings {
  std::string bytes;
  std::vector<uint32_t> ends;  // where each reading's bytes end

  void Add(const Reading& reading);
  std::string_view At(size_t index) const;
  void Clear();
};

// Appends the frame of current, which follows the frame of previous, to out.
void EncodeFrame(const EncodedReadings& current, const EncodedReadings& previous, std::string& out);

// Decodes the payloads of successive frames. Spans given to Decode must stay
// valid for the next frame's Decode (the file's bytes, kept whole).
class FrameDecoder {
 public:
  // False when the payload is not a frame this game could have written.
  bool Decode(std::span<const uint8_t> payload, std::vector<Reading>& readings);

 private:
  std::vector<std::span<const uint8_t>> previous;
  std::vector<std::span<const uint8_t>> current;
};

// The check stored behind a payload.
uint16_t FrameCheck(std::span<const uint8_t> payload);

}  // namespace replay
