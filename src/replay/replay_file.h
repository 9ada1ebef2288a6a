// A replay file (".gwreplay"): everything the game read while it was
// recorded, so that playing it back is the same game frame for frame.
//
//   "GWREPLAY" | 2-byte format version | varint header length | header |
//   4-byte CRC-32 of the header | frames (frame_coding.h) to the end
//
// The header names the game version and the content it was recorded with
// (a replay plays only where both are the same), the random seed and the
// options that change play. The frames follow one another to the end of the
// file; a file cut short (a game that was killed) ends inside a frame, which
// is dropped: the replay plays up to its last whole frame. Fixed values are
// little-endian.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/sha256.h"

namespace replay {

inline constexpr uint16_t kFormatVersion = 2;
inline constexpr char kMagic[] = "GWREPLAY";  // the file's first 8 bytes
inline constexpr const char* kExtension = ".gwreplay";
inline constexpr size_t kMaxFileText = 64 * 1024;  // of one file the header carries

// Name and value pairs, as the settings file writes them.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

struct ReplayHeader {
  std::string gameVersion;              // at most 64 bytes
  platform::Sha256Digest contentHash{};  // of the game's content files
  uint32_t seed = 0;                    // the random generators' seed at the start
  float sensitivity = 0.0f;
  float fieldOfView = 0.0f;
  bool controller = false;  // the "Controller:" box
  TextPairs settings;       // launch choices that change the pictures, e.g. renderScale (at most 64)
  TextPairs bindings;       // action and its key and pad button (at most 256)
  // The files the game read at the start, by name and text (at most 8, each
  // at most 64 KiB): a replay plays with them, not with the viewer's.
  TextPairs files;
};

// The file's bytes up to the first frame.
std::string EncodeFileStart(const ReplayHeader& header);

struct FrameSpan {
  size_t offset = 0;  // of the payload in the file's bytes
  size_t size = 0;
};

struct Replay {
  ReplayHeader header;
  std::vector<uint8_t> bytes;  // the whole file
  std::vector<FrameSpan> frames;
  bool truncated = false;  // the file ended inside a frame, which was dropped
  std::span<const uint8_t> Payload(size_t frame) const { return {bytes.data() + frames[frame].offset, frames[frame].size}; }
};

// Takes a replay's bytes apart and checks every frame. False with the reason
// ("not a Gearwrack replay", "replay format 2; this game plays format 1",
// "its header is damaged", "damaged at frame 31 (byte 1042)") when the bytes
// are not a replay this game can play; a file cut short is accepted.
bool ParseReplay(std::vector<uint8_t> bytes, Replay& replay, std::string& error);
// ParseReplay of the file at path; error then begins with the path.
bool ReadReplay(const std::string& path, Replay& replay, std::string& error);

// False with the reason when the replay was recorded by another version of
// the game or with other content.
bool ReplayFitsGame(const ReplayHeader& header, const std::string& gameVersion,
                    const platform::Sha256Digest& contentHash, std::string& reason);

}  // namespace replay
