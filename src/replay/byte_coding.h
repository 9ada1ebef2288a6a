// The replay file's number coding: unsigned LEB128 varints, signed ones
// zig-zagged first (small magnitudes of either sign take one byte), texts
// as a varint length and their bytes, and fixed little-endian values. The
// writers append to a byte string; the readers take from a ByteCursor
// (platform/file_bytes.h) and return false, consuming nothing usable, when
// the bytes end or a value is malformed (a varint past 64 bits, a text
// longer than its limit).
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "platform/file_bytes.h"

namespace replay {

void PutVarint(std::string& out, uint64_t value);
void PutSigned(std::string& out, int64_t value);
void PutText(std::string& out, const std::string& text);
template <class T>
void PutFixed(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

bool ReadVarint(ByteCursor& cursor, uint64_t& value);
bool ReadSigned(ByteCursor& cursor, int64_t& value);
bool ReadText(ByteCursor& cursor, size_t maxBytes, std::string& text);
bool ReadByte(ByteCursor& cursor, uint8_t& value);

// CRC-32 (the IEEE polynomial, as zip and PNG use it).
uint32_t Crc32(std::span<const uint8_t> bytes);

}  // namespace replay
