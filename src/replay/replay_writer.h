// Writes a replay file as it is recorded: the header at once, then whole
// frames, held in a fixed buffer and handed to the system at least once a
// second (FlushIfDue), so a game that is killed leaves its replay readable
// up to its last second. While a writer lives, the crash report names its
// file, and the crash handler writes the frames still held back (with
// write(2) alone: the buffer never moves and its counts are atomic).
//
// A write that fails (a full disk) stops the writer: what was written stays a
// readable replay, the reason is kept in Error() and told once on stderr,
// and later frames are dropped. One writer at a time is known to the crash
// handler: the newest.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "replay/replay_file.h"

namespace replay {

class ReplayWriter {
 public:
  // Creates or replaces the file at path and writes the header; null with
  // the reason when the file cannot be made.
  static std::unique_ptr<ReplayWriter> Create(const std::string& path, const ReplayHeader& header,
                                              std::string& error);
  ~ReplayWriter();  // writes what is held back and closes the file
  ReplayWriter(const ReplayWriter&) = delete;
  ReplayWriter& operator=(const ReplayWriter&) = delete;

  void AppendFrame(std::string_view frame);
  // Hands the held frames to the system when a second has passed since the
  // last time; Flush does it now.
  void FlushIfDue();
  void Flush();

  const std::string& Path() const { return path; }
  bool Failed() const { return !error.empty(); }
  const std::string& Error() const { return error; }
  uint64_t BytesWritten() const { return written; }  // header and frames, held ones included

  static constexpr size_t kBufferBytes = 256 * 1024;

 private:
  ReplayWriter(std::string path, int fd);
  bool WriteOut(const char* bytes, size_t size);
  void Fail(const std::string& why);
  static void FlushForCrash();

  std::string path;
  int fd = -1;
  std::unique_ptr<char[]> buffer;
  std::atomic<size_t> held{0};     // bytes of whole frames in buffer
  std::atomic<size_t> handedOn{0};  // of those, bytes already written to the file
  std::chrono::steady_clock::time_point lastFlush;
  uint64_t written = 0;
  std::string error;
};

}  // namespace replay
