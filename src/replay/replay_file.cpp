/*
 * Builds the start of a replay file and takes a whole file apart again. ParseReplay moves the
 * bytes into the Replay, checks the header's magic, version, length and checksum in that order,
 * then has ReadFrames decode each frame once and keep only where its payload lies. Those spans are
 * offsets into the stored bytes, so the bytes must stay unchanged afterwards. EncodeFileStart and
 * DecodeHeader list the fields in the same order and must change together.
 */
#include "replay/replay_file.h"

#include <algorithm>
#include <cstring>

#include "platform/file_bytes.h"
#include "replay/byte_coding.h"
#include "replay/frame_coding.h"

namespace replay {
namespace {

constexpr size_t kMagicSize = 8;
constexpr size_t kMaxGameVersion = 64;
constexpr size_t kMaxText = 256;
constexpr uint64_t kMaxSettings = 64;
constexpr uint64_t kMaxBindings = 256;
constexpr uint64_t kMaxFiles = 8;
constexpr uint64_t kMaxHeader = 1 << 20;

void PutPairs(std::string& out, const TextPairs& pairs) {
  PutVarint(out, pairs.size());
  for (const auto& [name, value] : pairs) {
    PutText(out, name);
    PutText(out, value);
  }
}

bool ReadPairs(ByteCursor& cursor, uint64_t maxCount, size_t maxValue, TextPairs& pairs) {
  uint64_t count = 0;
  // The count is held to its limit before resize, so a damaged one cannot ask for a huge
  // allocation.
  if (!ReadVarint(cursor, count) || count > maxCount) return false;
  pairs.resize(count);
  for (auto& [name, value] : pairs)
    if (!ReadText(cursor, kMaxText, name) || !ReadText(cursor, maxValue, value)) return false;
  return true;
}

bool DecodeHeader(std::span<const uint8_t> bytes, ReplayHeader& header) {
  ByteCursor cursor(bytes);
  uint8_t controller = 0;
  const bool read = ReadText(cursor, kMaxGameVersion, header.gameVersion) && cursor.Read(header.contentHash) &&
                    cursor.Read(header.seed) && cursor.Read(header.sensitivity) && cursor.Read(header.fieldOfView) &&
                    ReadByte(cursor, controller) && controller <= 1 &&
                    ReadPairs(cursor, kMaxSettings, kMaxText, header.settings) &&
                    ReadPairs(cursor, kMaxBindings, kMaxText, header.bindings) &&
                    ReadPairs(cursor, kMaxFiles, kMaxFileText, header.files);
  header.controller = controller == 1;
  return read && cursor.Remaining() == 0;
}

// The index counts from zero and the message from one: damage after 30 whole frames is reported at
// frame 31. The offset is that of the frame's length, not of its payload.
std::string DamagedFrame(size_t frame, size_t offset) {
  return "damaged at frame " + std::to_string(frame + 1) + " (byte " + std::to_string(offset) + ")";
}

// Splits and decodes the frames from offset on; false with the reason at
// the first damaged one.
bool ReadFrames(Replay& replay, size_t offset, std::string& error) {
  const std::span<const uint8_t> bytes(replay.bytes);
  FrameDecoder decoder;
  std::vector<Reading> readings;
  while (offset < bytes.size()) {
    ByteCursor cursor(bytes.subspan(offset));
    uint64_t size = 0;
    // A 64-bit varint in groups of seven bits takes at most ten bytes, so running out after fewer
    // than ten can be a cut, while ten or more without an end cannot.
    if (!ReadVarint(cursor, size)) {
      // A length cut off by the end of the file is a cut, not damage.
      replay.truncated = cursor.Remaining() == 0 && bytes.size() - offset < 10;
      if (replay.truncated) return true;
      error = DamagedFrame(replay.frames.size(), offset);
      return false;
    }
    // Tested before the payload is looked for in the file; otherwise a damaged, huge length would
    // pass for a file cut short.
    if (size > kMaxFramePayload) {
      error = DamagedFrame(replay.frames.size(), offset);
      return false;
    }
    uint16_t check = 0;
    if (!cursor.Holds(size + sizeof check, 1)) {
      replay.truncated = true;
      return true;
    }
    const size_t payloadOffset = offset + cursor.Position();
    const std::span<const uint8_t> payload = bytes.subspan(payloadOffset, size);
    cursor.Skip(size);
    cursor.Read(check);
    // The checksum comes first, so the decoder is not fed altered bytes. One decoder serves the
    // whole loop because a frame is coded against the one before it.
    if (check != FrameCheck(payload) || !decoder.Decode(payload, readings)) {
      error = DamagedFrame(replay.frames.size(), offset);
      return false;
    }
    // The cursor started at this frame, so its position is now the frame's full length: at offset
    // 100, a 1-byte length of 20 puts the payload at 101 and the next frame at 100 + 1 + 20 + 2 =
    // 123.
    replay.frames.push_back({payloadOffset, size});
    offset += cursor.Position();
  }
  return true;
}

std::string FormatMismatch(uint16_t version) {
  return "replay format " + std::to_string(version) + "; this game plays format " + std::to_string(kFormatVersion);
}

}  // namespace

std::string EncodeFileStart(const ReplayHeader& header) {
  std::string body;
  // Cut to what DecodeHeader accepts, since a longer version text would make the whole header
  // unreadable.
  PutText(body, header.gameVersion.substr(0, kMaxGameVersion));
  body.append(reinterpret_cast<const char*>(header.contentHash.data()), header.contentHash.size());
  PutFixed(body, header.seed);
  PutFixed(body, header.sensitivity);
  PutFixed(body, header.fieldOfView);
  body.push_back(header.controller ? 1 : 0);
  PutPairs(body, header.settings);
  PutPairs(body, header.bindings);
  PutPairs(body, header.files);
  std::string out(kMagic, kMagicSize);
  PutFixed(out, kFormatVersion);
  PutVarint(out, body.size());
  out += body;
  PutFixed(out, Crc32({reinterpret_cast<const uint8_t*>(body.data()), body.size()}));
  return out;
}

bool ParseReplay(std::vector<uint8_t> bytes, Replay& replay, std::string& error) {
  replay = Replay{};
  replay.bytes = std::move(bytes);
  const std::span<const uint8_t> all(replay.bytes);
  // A file shorter than the magic is compared over the bytes it has: the three bytes "GWR" count
  // as a header cut short, while an empty file or a differing byte is no replay.
  const size_t magicBytes = std::min(all.size(), kMagicSize);
  if (all.empty() || std::memcmp(all.data(), kMagic, magicBytes) != 0) {
    error = "not a Gearwrack replay";
    return false;
  }
  ByteCursor cursor(all);
  cursor.Skip(magicBytes);
  uint16_t version = 0;
  uint64_t headerSize = 0;
  uint32_t check = 0;
  const char* const cut = "the file ends inside its header";
  const char* const damaged = "its header is damaged";
  if (magicBytes < kMagicSize || !cursor.Read(version)) {
    error = cut;
    return false;
  }
  // Settled before anything after the version is read, because another format may lay out its
  // header differently.
  if (version != kFormatVersion) {
    error = FormatMismatch(version);
    return false;
  }
  if (!ReadVarint(cursor, headerSize) || headerSize > kMaxHeader) {
    error = cursor.Remaining() == 0 ? cut : damaged;
    return false;
  }
  if (!cursor.Holds(headerSize + sizeof check, 1)) {
    error = cut;
    return false;
  }
  const std::span<const uint8_t> header = all.subspan(cursor.Position(), headerSize);
  cursor.Skip(headerSize);
  cursor.Read(check);
  if (check != Crc32(header) || !DecodeHeader(header, replay.header)) {
    error = damaged;
    return false;
  }
  return ReadFrames(replay, cursor.Position(), error);
}

bool ReadReplay(const std::string& path, Replay& replay, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  if (ParseReplay(std::move(bytes), replay, error)) return true;
  // Only parse errors get the path here; a failed read returns its error as ReadFileBytes left it.
  error = path + ": " + error;
  return false;
}

bool ReplayFitsGame(const ReplayHeader& header, const std::string& gameVersion,
                    const platform::Sha256Digest& contentHash, std::string& reason) {
  if (header.gameVersion != gameVersion) {
    reason = "recorded by Gearwrack " + header.gameVersion + "; this is Gearwrack " + gameVersion;
    return false;
  }
  if (header.contentHash != contentHash) {
    // Twelve hex digits show the digest's first six bytes; the comparison above covers the whole
    // digest.
    reason = "recorded with other game content (" + platform::HexText(header.contentHash).substr(0, 12) +
             "; this game's is " + platform::HexText(contentHash).substr(0, 12) + ")";
    return false;
  }
  return true;
}

}  // namespace replay
