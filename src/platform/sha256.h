// SHA-256 of byte sequences, for naming and checking cache entries by what
// they were made from. Fed in pieces; Finish ends one digest.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

using Sha256Digest = std::array<std::uint8_t, 32>;

class Sha256 {
 public:
  Sha256();
  void Update(std::span<const std::uint8_t> bytes);
  void Update(std::string_view text);
  // The digest of everything fed since construction; the object is spent.
  Sha256Digest Finish();

 private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state;
  std::array<std::uint8_t, 64> pending{};
  std::size_t pendingSize = 0;
  std::uint64_t totalBytes = 0;
};

Sha256Digest Sha256Of(std::span<const std::uint8_t> bytes);

// Lower-case hexadecimal, two digits a byte.
std::string HexText(const Sha256Digest& digest);

}  // namespace platform
