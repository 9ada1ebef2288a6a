// Replay files: the reader takes a file or refuses it with a reason; what it
// takes, every frame decoded, encodes again into a file that reads back the
// same, and a player fed the readings each frame holds plays it to its end.
// The first byte of the input picks the form: the rest as a whole file, or
// the rest as frame payloads (each a length byte and its bytes) under a true
// header with true lengths and checks, as a forger would write them, so
// inputs reach past the checks into the readings.
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "replay/byte_coding.h"
#include "replay/frame_coding.h"
#include "replay/player.h"
#include "replay/replay_file.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> Forged(std::span<const std::uint8_t> payloads) {
  replay::ReplayHeader header;
  header.gameVersion = "fuzz";
  std::string file = replay::EncodeFileStart(header);
  for (std::size_t at = 0; at < payloads.size();) {
    const std::size_t size = std::min<std::size_t>(payloads[at], payloads.size() - at - 1);
    const std::span<const std::uint8_t> payload = payloads.subspan(at + 1, size);
    replay::PutVarint(file, size);
    file.append(reinterpret_cast<const char*>(payload.data()), size);
    replay::PutFixed(file, replay::FrameCheck(payload));
    at += 1 + size;
  }
  return Bytes(file);
}

// The replay's frames decoded and written again.
std::string Rewritten(const replay::Replay& taken) {
  std::string file = replay::EncodeFileStart(taken.header);
  replay::FrameDecoder decoder;
  replay::EncodedReadings previous, current;
  std::vector<replay::Reading> readings;
  for (std::size_t frame = 0; frame < taken.frames.size(); ++frame) {
    FUZZ_CHECK(decoder.Decode(taken.Payload(frame), readings));
    current.Clear();
    for (const replay::Reading& reading : readings) current.Add(reading);
    replay::EncodeFrame(current, previous, file);
    std::swap(current, previous);
  }
  return file;
}

// Feeds the player the kinds of reading each frame holds, as the game that
// recorded it would ask for them.
void PlayThrough(const replay::Replay& taken) {
  replay::Player player(taken);
  replay::FrameDecoder decoder;
  std::vector<replay::Reading> readings;
  for (std::size_t frame = 0; frame < taken.frames.size(); ++frame) {
    FUZZ_CHECK(decoder.Decode(taken.Payload(frame), readings));
    for (const replay::Reading& reading : readings) {
      int64_t value = 0;
      bool flag = false;
      platform::WindowMessage message;
      platform::MouseDeviceState mouse;
      platform::GamePad::State pad;
      platform::WindowRect rect;
      switch (reading.kind) {
        case replay::ReadingKind::Message: player.Message(flag, message); break;
        case replay::ReadingKind::Active: player.Flag(platform::WindowFlag::Active, flag); break;
        case replay::ReadingKind::Shown: player.Flag(platform::WindowFlag::Shown, flag); break;
        case replay::ReadingKind::Key: player.Key(reading.key, flag); break;
        case replay::ReadingKind::MouseDevice: player.MouseDevice(flag, mouse); break;
        case replay::ReadingKind::Pad: player.Pad(pad); break;
        case replay::ReadingKind::WindowRect: player.WindowRectangle(flag, rect); break;
        default: player.Clock(static_cast<platform::ClockReading>(reading.kind), value); break;
      }
    }
    player.EndFrame();
  }
  FUZZ_CHECK(player.Finished());
  FUZZ_CHECK(player.Reason().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  std::vector<std::uint8_t> file = (data[0] & 1) ? Forged(rest) : std::vector<std::uint8_t>(rest.begin(), rest.end());
  replay::Replay taken;
  std::string error;
  if (!replay::ParseReplay(file, taken, error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  for (const replay::FrameSpan& frame : taken.frames) FUZZ_CHECK(frame.offset + frame.size <= taken.bytes.size());
  const std::string once = Rewritten(taken);
  replay::Replay again;
  FUZZ_CHECK(replay::ParseReplay(Bytes(once), again, error));
  FUZZ_CHECK(!again.truncated);
  FUZZ_CHECK(again.frames.size() == taken.frames.size());
  FUZZ_CHECK(again.header.gameVersion == taken.header.gameVersion && again.header.settings == taken.header.settings);
  FUZZ_CHECK(Rewritten(again) == once);
  PlayThrough(taken);
  return 0;
}
