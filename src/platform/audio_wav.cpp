/*
 * Turns a PCM WAV file into interleaved samples and their format, refusing it with a reason at the
 * first thing that does not fit. LoadWaveFile reads the file whole, within a size limit, and hands
 * the bytes to ParseWave, which walks the chunks, notes where the format and sample bodies lie and
 * interprets them after the walk. Refusals set the caller's error text through Fail, and
 * LoadWaveFile also reports the path as missing or unreadable. No state is kept between calls.
 */
#include "platform/audio_wav.h"

#include "platform/missing_files.h"

#include <cstdio>
#include <fstream>

namespace platform {
namespace {

// Larger than any sound the game ships (a few minutes of stereo music), small
// enough that a forged size cannot make us allocate the whole machine.
constexpr uint64_t MaxWaveFileBytes = 256ull << 20;

// Little-endian on every host. The top byte is made unsigned first, because 128 or more shifted by
// 24 does not fit an int. The caller must have checked that four bytes are there.
uint32_t ReadU32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The array bound admits only four-letter literals, so an id of another length does not compile;
// the terminator is not compared.
bool HasId(const uint8_t* p, const char (&id)[5]) {
  return p[0] == id[0] && p[1] == id[1] && p[2] == id[2] && p[3] == id[3];
}

// A chunk id for a message: printable as is, otherwise in hex, so a hostile
// file cannot put control characters on the terminal.
std::string IdText(const uint8_t* p) {
  std::string text = "'";
  for (int i = 0; i < 4; ++i) {
    if (p[i] >= 32 && p[i] < 127) {
      text += static_cast<char>(p[i]);
    } else {
      // Room for exactly a backslash, x, two digits and the terminator: byte 10 becomes \x0A.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", p[i]);
      text += hex;
    }
  }
  return text + "'";
}

// The result is always false, so a check can set its reason and leave in one statement.
bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

bool ParseFormat(std::span<const uint8_t> body, WaveData& wave, std::string& error) {
  if (body.size() < 16) return Fail(error, "fmt chunk is " + std::to_string(body.size()) + " bytes, needs 16");
  const uint8_t* p = body.data();
  const int tag = ReadU16(p);
  wave.channels = ReadU16(p + 2);
  // Dropping the top bit keeps the value non-negative as an int; its range is checked below.
  wave.sampleRate = static_cast<int>(ReadU32(p + 4) & 0x7FFFFFFF);
  const int blockAlign = ReadU16(p + 12);
  wave.bitsPerSample = ReadU16(p + 14);
  if (tag != 1) return Fail(error, "format tag " + std::to_string(tag) + " is not plain PCM (1)");
  if (wave.channels != 1 && wave.channels != 2)
    return Fail(error, std::to_string(wave.channels) + " channels (only mono and stereo are played)");
  if (wave.bitsPerSample != 8 && wave.bitsPerSample != 16)
    return Fail(error, std::to_string(wave.bitsPerSample) + "-bit samples (only 8 and 16 are played)");
  if (wave.sampleRate < 1000 || wave.sampleRate > 192000)
    return Fail(error, "sample rate " + std::to_string(wave.sampleRate) + " Hz is out of range");
  // The size of one frame: 16-bit stereo must say 2 * 16 / 8 = 4. The checks above leave only 1, 2
  // or 4 here, so ParseWave can divide by the same product.
  if (blockAlign != wave.channels * wave.bitsPerSample / 8)
    return Fail(error, "block align " + std::to_string(blockAlign) + " does not match the channels and bits");
  return true;
}

// The whole of a file opened at its end, within MaxWaveFileBytes.
bool ReadOpenedFile(std::ifstream& file, std::vector<uint8_t>& bytes, std::string& error) {
  // The position equals the size only because the caller opened the stream at its end; a failed
  // tellg gives -1.
  const std::streamoff size = file.tellg();
  if (size < 0) return Fail(error, "cannot read the file");
  if (static_cast<uint64_t>(size) > MaxWaveFileBytes)
    return Fail(error, "file of " + std::to_string(size) + " bytes is larger than any sound");
  bytes.resize(static_cast<size_t>(size));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return Fail(error, "cannot read the file");
  return true;
}

}  // namespace

bool ParseWave(std::span<const uint8_t> bytes, WaveData& wave, std::string& error) {
  if (bytes.size() < 12 || !HasId(bytes.data(), "RIFF") || !HasId(bytes.data() + 8, "WAVE"))
    return Fail(error, "not a RIFF WAVE file");
  std::span<const uint8_t> format, data;
  bool haveFormat = false, haveData = false;
  // Each step moves at least 8 bytes on, so the walk ends whatever the sizes say.
  uint64_t offset = 12;
  // Fewer than eight trailing bytes cannot hold a chunk header and are ignored.
  while (offset + 8 <= bytes.size()) {
    const uint8_t* header = bytes.data() + offset;
    const uint64_t size = ReadU32(header + 4);
    const uint64_t bodyStart = offset + 8;
    // The loop condition keeps bodyStart within the file, so the subtraction cannot wrap.
    if (size > bytes.size() - bodyStart)
      return Fail(error, "chunk " + IdText(header) + " claims " + std::to_string(size) + " bytes but only " +
                             std::to_string(bytes.size() - bodyStart) + " remain (truncated or forged size)");
    const std::span<const uint8_t> body = bytes.subspan(bodyStart, size);
    if (HasId(header, "fmt ")) {
      if (haveFormat) return Fail(error, "more than one fmt chunk");
      format = body;
      haveFormat = true;
    } else if (HasId(header, "data")) {
      if (haveData) return Fail(error, "more than one data chunk");
      data = body;
      haveData = true;
    }
    // A 5-byte body at 44 puts the next header at 50. When the last chunk lacks its pad byte,
    // offset passes the end by one and the loop stops.
    offset = bodyStart + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!haveFormat) return Fail(error, "no fmt chunk");
  if (!haveData) return Fail(error, "no data chunk");
  // Waiting until the walk is over lets the two chunks come in either order.
  if (!ParseFormat(format, wave, error)) return false;
  const size_t frameBytes = static_cast<size_t>(wave.channels * wave.bitsPerSample / 8);
  if (data.empty()) return Fail(error, "the data chunk holds no samples");
  if (data.size() % frameBytes != 0)
    return Fail(error, "data chunk of " + std::to_string(data.size()) + " bytes is not a whole number of frames");
  wave.samples.assign(data.begin(), data.end());
  return true;
}

bool LoadWaveFile(const std::string& path, WaveData& wave, std::string& error) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) {
    ReportMissingFile(path);
    return Fail(error, "cannot open the file");
  }
  std::vector<uint8_t> bytes;
  // Whichever step fails has filled error, which is then reported with the path.
  if (ReadOpenedFile(file, bytes, error) && ParseWave(bytes, wave, error)) return true;
  ReportUnreadableFile(path, error);
  return false;
}

}  // namespace platform
