// Translation cache entries: the reader takes only an intact entry of the
// key and stage asked for whose every field the GL layer can use, and what it
// takes writes back as the same bytes. The first byte of the input picks the
// stage and the form: the rest as a whole entry (asked for with the key its
// header names), or the rest as a payload under a header with its true size
// and checksum, as a forger would write it, so inputs reach past the
// checksum into the fields.
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "platform/shader_cache.h"

namespace {

constexpr std::size_t kKeyAt = 12, kSizeAt = 44, kHashAt = 48, kPayloadAt = 80;

std::vector<std::uint8_t> Forged(std::span<const std::uint8_t> payload) {
  const std::string empty = platform::EncodeShaderCacheEntry({}, platform::CompiledShader{});
  std::vector<std::uint8_t> entry(empty.begin(), empty.begin() + kPayloadAt);
  const auto size = static_cast<std::uint32_t>(payload.size());
  std::memcpy(entry.data() + kSizeAt, &size, sizeof size);
  const platform::Sha256Digest hash = platform::Sha256Of(payload);
  std::memcpy(entry.data() + kHashAt, hash.data(), hash.size());
  entry.insert(entry.end(), payload.begin(), payload.end());
  return entry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  const bool forged = (data[0] & 1) != 0;
  const platform::ShaderStage stage = (data[0] & 2) ? platform::ShaderStage::Pixel : platform::ShaderStage::Vertex;
  const std::vector<std::uint8_t> entry = forged ? Forged(rest) : std::vector<std::uint8_t>(rest.begin(), rest.end());
  platform::Sha256Digest key{};
  if (!forged && entry.size() >= kKeyAt + key.size()) std::memcpy(key.data(), entry.data() + kKeyAt, key.size());
  platform::CompiledShader shader;
  if (!platform::DecodeShaderCacheEntry(entry, key, stage, shader)) return 0;
  FUZZ_CHECK(shader.stage == stage);
  FUZZ_CHECK(platform::ShaderOutOfRange(shader).empty());
  const std::string again = platform::EncodeShaderCacheEntry(key, shader);
  FUZZ_CHECK(again.size() == entry.size() && std::memcmp(again.data(), entry.data(), entry.size()) == 0);
  return 0;
}
