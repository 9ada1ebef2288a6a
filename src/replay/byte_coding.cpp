/*
 * Packs numbers and texts into a byte string, takes them back with bounds checks, and computes
 * checksums.
 */
#include "replay/byte_coding.h"

#include <array>

namespace replay {

// Seven bits go out at a time, lowest first, with the top bit set while more follow: 300 becomes
// AC 02.
void PutVarint(std::string& out, uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<char>((value & 0x7F) | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

void PutSigned(std::string& out, int64_t value) {
  const uint64_t bits = static_cast<uint64_t>(value);
  // Moves the sign to bit 0: 3 becomes 6 and -3 becomes 5.
  PutVarint(out, (bits << 1) ^ (value < 0 ? ~uint64_t{0} : 0));
}

void PutText(std::string& out, const std::string& text) {
  PutVarint(out, text.size());
  out += text;
}

bool ReadByte(ByteCursor& cursor, uint8_t& value) { return cursor.Read(value); }

bool ReadVarint(ByteCursor& cursor, uint64_t& value) {
  value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    uint8_t byte = 0;
    if (!cursor.Read(byte)) return false;
    // The tenth byte may carry only the value's top bit.
    if (shift == 63 && byte > 1) return false;
    value |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return true;
  }
  return false;
}

bool ReadSigned(ByteCursor& cursor, int64_t& value) {
  uint64_t bits = 0;
  if (!ReadVarint(cursor, bits)) return false;
  // The right-hand term is 0 or all ones, so 5 gives 2 with every bit flipped, which is -3.
  value = static_cast<int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
  return true;
}

bool ReadText(ByteCursor& cursor, size_t maxBytes, std::string& text) {
  uint64_t size = 0;
  // The length is checked before the resize, so a damaged one cannot demand a huge allocation.
  if (!ReadVarint(cursor, size) || size > maxBytes || size > cursor.Remaining()) return false;
  text.resize(size);
  return cursor.Read(text.data(), size);
}

uint32_t Crc32(std::span<const uint8_t> bytes) {
  // Each entry holds eight bit steps done ahead, so the loop below needs one lookup a byte.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> entries{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[i] = c;
    }
    return entries;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace replay
