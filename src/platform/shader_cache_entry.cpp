// The entry format, in this machine's byte order (the cache never leaves it):
//   "GWSHADER", u32 format version, the 32-byte key, u32 payload size, the
//   payload's 32-byte SHA-256, then the payload: u8 stage, the GLSL text,
//   the inputs, the outputs, the uniform blocks with their members and the
//   textures. A string is a u32 length and its bytes; a list a u32 count.
#include <cstring>
#include <string_view>

#include "platform/file_bytes.h"
#include "platform/shader_cache.h"

namespace platform {
namespace {

constexpr std::string_view kMagic = "GWSHADER";
constexpr std::uint32_t kFormatVersion = 1;
// 8 + 4 + 32 + 4 + 32 = 80 bytes; the payload starts right after them.
constexpr std::size_t kHeaderSize = kMagic.size() + 4 + 32 + 4 + 32;

// Appends values to a byte string with no padding and no field tags. Nothing in the bytes tells
// the fields apart, so the order and width of each Put must match the reads in Reader; a change to
// either side needs a new kFormatVersion, or older entries would be read wrongly.
class Writer {
 public:
  template <class T>
  void Put(T value) {
    // Writes as many bytes as T has, which is why callers name a fixed-width type wherever the
    // field's own type could differ.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void PutText(const std::string& text) {
    // The length goes first and there is no terminator, so \"abc\" takes 4 + 3 = 7 bytes.
    Put(static_cast<std::uint32_t>(text.size()));
    bytes += text;
  }
  void PutVaryings(const std::vector<ShaderVarying>& varyings) {
    Put(static_cast<std::uint32_t>(varyings.size()));
    for (const ShaderVarying& v : varyings) {
      PutText(v.semanticName);
      Put<std::int32_t>(v.semanticIndex);
      Put<std::int32_t>(v.location);
      Put(static_cast<std::uint8_t>(v.componentType));
      Put<std::int32_t>(v.componentCount);
    }
  }
  void PutBlocks(const std::vector<ShaderUniformBlock>& blocks) {
    Put(static_cast<std::uint32_t>(blocks.size()));
    for (const ShaderUniformBlock& block : blocks) {
      PutText(block.name);
      Put<std::int32_t>(block.bufferRegister);
      Put<std::int32_t>(block.binding);
      // Sizes and offsets are widened to 64 bits, so the layout does not depend on the width of
      // size_t.
      Put<std::uint64_t>(block.size);
      Put(static_cast<std::uint32_t>(block.members.size()));
      for (const ShaderBlockMember& member : block.members) {
        PutText(member.name);
        Put<std::uint64_t>(member.offset);
      }
    }
  }
  void PutTextures(const std::vector<ShaderTexture>& textures) {
    Put(static_cast<std::uint32_t>(textures.size()));
    for (const ShaderTexture& texture : textures) {
      PutText(texture.name);
      Put<std::int32_t>(texture.textureRegister);
      Put<std::int32_t>(texture.samplerRegister);
      Put<std::int32_t>(texture.unit);
    }
  }

  std::string bytes;
};

// Every read checks what remains; a list's count must fit the bytes left at
// one byte per record, so a forged count cannot make it allocate.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> payload) : cursor(payload) {}

  bool Text(std::string& text) {
    std::uint32_t size = 0;
    // The length is checked against the remaining bytes before the resize, so a damaged length
    // cannot ask for a huge string.
    if (!cursor.Read(size) || !cursor.Holds(size, 1)) return false;
    text.resize(size);
    return cursor.Read(text.data(), size);
  }
  bool Count(std::uint32_t& count) { return cursor.Read(count) && cursor.Holds(count, 1); }
  // May leave the list partly filled when it returns false; the decoder reads into a local shader,
  // so its caller does not see that.
  bool Varyings(std::vector<ShaderVarying>& varyings) {
    std::uint32_t count = 0;
    if (!Count(count)) return false;
    varyings.resize(count);
    for (ShaderVarying& v : varyings) {
      std::uint8_t type = 0;
      // The type byte is compared with Other, the highest value accepted, before it is cast to the
      // enum.
      if (!Text(v.semanticName) || !cursor.Read(v.semanticIndex) || !cursor.Read(v.location) || !cursor.Read(type) ||
          !cursor.Read(v.componentCount) || type > static_cast<std::uint8_t>(ShaderComponentType::Other))
        return false;
      v.componentType = static_cast<ShaderComponentType>(type);
    }
    return true;
  }
  bool Blocks(std::vector<ShaderUniformBlock>& blocks) {
    std::uint32_t count = 0;
    if (!Count(count)) return false;
    blocks.resize(count);
    for (ShaderUniformBlock& block : blocks) {
      // Read through a 64-bit local, the width the Writer used, and then converted to size_t.
      std::uint64_t size = 0;
      std::uint32_t members = 0;
      if (!Text(block.name) || !cursor.Read(block.bufferRegister) || !cursor.Read(block.binding) ||
          !cursor.Read(size) || !Count(members))
        return false;
      block.size = static_cast<std::size_t>(size);
      block.members.resize(members);
      for (ShaderBlockMember& member : block.members) {
        std::uint64_t offset = 0;
        if (!Text(member.name) || !cursor.Read(offset)) return false;
        member.offset = static_cast<std::size_t>(offset);
      }
    }
    return true;
  }
  bool Textures(std::vector<ShaderTexture>& textures) {
    std::uint32_t count = 0;
    if (!Count(count)) return false;
    textures.resize(count);
    for (ShaderTexture& t : textures)
      if (!Text(t.name) || !cursor.Read(t.textureRegister) || !cursor.Read(t.samplerRegister) || !cursor.Read(t.unit))
        return false;
    return true;
  }
  bool Stage(ShaderStage& stage) {
    std::uint8_t value = 0;
    // Pixel is the highest stage value accepted; a larger byte fails before the cast.
    if (!cursor.Read(value) || value > static_cast<std::uint8_t>(ShaderStage::Pixel)) return false;
    stage = static_cast<ShaderStage>(value);
    return true;
  }
  // Bytes left over after the last list mean that the payload does not have the expected layout.
  bool AtEnd() const { return cursor.Remaining() == 0; }

 private:
  ByteCursor cursor;
};

}  // namespace

// The payload is built first because the header in front of it holds its length and its hash. The
// timings and the fromCache mark are not written, so a decoded shader has their defaults.
std::string EncodeShaderCacheEntry(const Sha256Digest& key, const CompiledShader& shader) {
  Writer payload;
  payload.Put(static_cast<std::uint8_t>(shader.stage));
  payload.PutText(shader.glsl);
  payload.PutVaryings(shader.inputs);
  payload.PutVaryings(shader.outputs);
  payload.PutBlocks(shader.uniformBlocks);
  payload.PutTextures(shader.textures);
  const std::string& body = payload.bytes;
  const Sha256Digest bodyHash = Sha256Of({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});

  Writer entry;
  entry.bytes = kMagic;
  entry.Put(kFormatVersion);
  entry.bytes.append(reinterpret_cast<const char*>(key.data()), key.size());
  entry.Put(static_cast<std::uint32_t>(body.size()));
  entry.bytes.append(reinterpret_cast<const char*>(bodyHash.data()), bodyHash.size());
  return entry.bytes + body;
}

bool DecodeShaderCacheEntry(std::span<const std::uint8_t> bytes, const Sha256Digest& key, ShaderStage stage,
                            CompiledShader& shader) {
  // The size check comes first, so the comparison and the subspans below stay inside the bytes.
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) return false;
  // These 72 bytes are exactly what the four reads below take (4 + 32 + 4 + 32), so their results
  // need no check.
  ByteCursor header(bytes.subspan(kMagic.size(), kHeaderSize - kMagic.size()));
  std::uint32_t version = 0, payloadSize = 0;
  Sha256Digest storedKey{}, payloadHash{};
  header.Read(version);
  header.Read(storedKey.data(), storedKey.size());
  header.Read(payloadSize);
  header.Read(payloadHash.data(), payloadHash.size());
  const std::span<const std::uint8_t> payload = bytes.subspan(kHeaderSize);
  // The hash is computed last, only once the version, the key and the length agree.
  if (version != kFormatVersion || storedKey != key || payload.size() != payloadSize ||
      Sha256Of(payload) != payloadHash)
    return false;

  // Filled separately and moved out at the end, so the caller's shader is untouched when anything
  // fails.
  CompiledShader read;
  Reader reader(payload);
  // The reads must run in the order in which EncodeShaderCacheEntry writes. The stage is compared
  // with the requested one as soon as it is known, and the range check runs last, on the complete
  // shader.
  if (!reader.Stage(read.stage) || read.stage != stage || !reader.Text(read.glsl) || !reader.Varyings(read.inputs) ||
      !reader.Varyings(read.outputs) || !reader.Blocks(read.uniformBlocks) || !reader.Textures(read.textures) ||
      !reader.AtEnd() || !ShaderOutOfRange(read).empty())
    return false;
  shader = std::move(read);
  return true;
}

}  // namespace platform
