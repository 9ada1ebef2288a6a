/*
 * Loads a digest from hexadecimal text in either letter case and refuses any other length or
 * character.
 */
#include "replay/content_hash.h"

#include <cstdint>
#include <vector>

#include "platform/file_bytes.h"

namespace replay {
namespace {

int HexDigit(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ReadContentHash(const std::string& path, platform::Sha256Digest& digest, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  // Only one line feed is dropped; a carriage return before it makes the length wrong.
  if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
  bool valid = bytes.size() == 2 * digest.size();
  for (size_t i = 0; valid && i < digest.size(); ++i) {
    const int high = HexDigit(bytes[2 * i]), low = HexDigit(bytes[2 * i + 1]);
    // A bad digit ends the loop with digest partly overwritten, so use it only on true.
    valid = high >= 0 && low >= 0;
    digest[i] = static_cast<uint8_t>(high * 16 + low);
  }
  if (!valid) error = path + " is not a content fingerprint (64 hexadecimal digits)";
  return valid;
}

}  // namespace replay
