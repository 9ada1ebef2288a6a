/*
 * Puts the header and then whole frames into a file through one descriptor, and keeps the state a
 * crash handler needs to finish the job. Frames gather in buffer; held counts the bytes placed
 * there and handedOn those already written, so the stretch between them is still owed to the file.
 * Flush and FlushForCrash both write that stretch, which is why the order in which the two counts
 * change matters.
 */
#include "replay/replay_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system.h"

namespace replay {
namespace {

std::atomic<ReplayWriter*> crashWriter{nullptr};

// Writes all of size bytes, retrying short writes; false on an error.
bool WriteAllBytes(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t count = write(fd, bytes, size);
    // A signal that interrupts write before it moved a byte is no failure, so the call is
    // repeated.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes += count;
    size -= static_cast<size_t>(count);
  }
  return true;
}

}  // namespace

std::unique_ptr<ReplayWriter> ReplayWriter::Create(const std::string& path, const ReplayHeader& header,
                                                   std::string& error) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  auto writer = std::unique_ptr<ReplayWriter>(new ReplayWriter(path, fd));
  const std::string start = EncodeFileStart(header);
  if (!writer->WriteOut(start.data(), start.size())) {
    error = writer->Error();
    // A replay without its whole header is of no use; a device such as
    // /dev/full is left alone.
    struct stat status{};
    const bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    writer.reset();
    if (regular) unlink(path.c_str());
    return nullptr;
  }
  // Registered only once the header is in the file, so frames written by the crash handler follow
  // a whole header.
  crashWriter = writer.get();
  platform::SetCrashReplay(path, FlushForCrash);
  return writer;
}

ReplayWriter::ReplayWriter(std::string filePath, int file)
    : path(std::move(filePath)), fd(file), buffer(new char[kBufferBytes]), lastFlush(std::chrono::steady_clock::now()) {}

ReplayWriter::~ReplayWriter() {
  Flush();
  // A newer writer may have taken over the crash handler, and its registration must stay. This
  // comes before close, so the handler cannot find a writer whose descriptor is gone.
  if (crashWriter == this) {
    crashWriter = nullptr;
    platform::SetCrashReplay("", nullptr);
  }
  if (close(fd) != 0 && !Failed()) Fail(std::strerror(errno));
}

void ReplayWriter::AppendFrame(std::string_view frame) {
  if (Failed()) return;
  written += frame.size();
  if (held + frame.size() > kBufferBytes) Flush();
  if (frame.size() > kBufferBytes) {
    WriteOut(frame.data(), frame.size());
    return;
  }
  std::memcpy(buffer.get() + held, frame.data(), frame.size());
  held += frame.size();  // only now may the crash handler write the frame
}

void ReplayWriter::FlushIfDue() {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastFlush < std::chrono::seconds(1)) return;
  lastFlush = now;
  Flush();
}

void ReplayWriter::Flush() {
  const size_t ready = held;
  if (ready > handedOn && !Failed()) {
    if (!WriteOut(buffer.get() + handedOn, ready - handedOn)) return;
    handedOn = ready;
  }
  // Emptied in this order, the handler never sees bytes as held and not yet written twice.
  held = 0;
  // With 500 bytes written, the handler meets held and handedOn as 500 and 500, then 0 and 500,
  // and finds nothing to write; the reverse order would show it 500 and 0.
  handedOn = 0;
}

bool ReplayWriter::WriteOut(const char* bytes, size_t size) {
  if (WriteAllBytes(fd, bytes, size)) return true;
  Fail(std::strerror(errno));
  return false;
}

void ReplayWriter::Fail(const std::string& why) {
  error = "cannot write " + path + ": " + why;
  std::fprintf(stderr, "Gearwrack: the replay stops here, %s\n", error.c_str());
}

// May run in the middle of another method, so it takes no lock, allocates nothing and lets a
// failed write go unreported, as Fail builds strings and prints.
void ReplayWriter::FlushForCrash() {
  ReplayWriter* writer = crashWriter.load();
  if (!writer || writer->fd < 0) return;
  const size_t ready = writer->held.load();
  const size_t done = writer->handedOn.load();
  if (ready > done) WriteAllBytes(writer->fd, writer->buffer.get() + done, ready - done);
}

}  // namespace replay
