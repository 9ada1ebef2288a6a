#include "platform/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/missing_files.h"

namespace {

std::string SystemError() { return std::strerror(errno); }

// Makes a rename inside the folder holding path survive a power cut.
void SyncFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// Creates or truncates path and writes bytes, checking every write, the
// flush, the sync when asked and the close (a full disk may show only
// there). False with the system's reason otherwise; a regular file it made
// or emptied is then removed, so a failed write leaves no empty or partial
// file (a device such as /dev/full stays).
bool WriteWholeFile(const std::string& path, std::string_view bytes, bool sync, std::string& reason) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    reason = SystemError();
    return false;
  }
  struct stat status {};
  const bool regular = fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                 (!sync || fsync(fileno(file)) == 0);
  if (!written) reason = SystemError();
  if (std::fclose(file) != 0 && written) {
    written = false;
    reason = SystemError();
  }
  if (!written && regular) unlink(path.c_str());
  return written;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  bytes.clear();
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) {
    platform::ReportMissingFile(path);
    error = "cannot open " + path;
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    const std::string reason = SystemError();
    platform::ReportUnreadableFile(path, "cannot open it: " + reason);
    error = "cannot open " + path + ": " + reason;
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  if (!code) bytes.resize(static_cast<std::size_t>(size));
  const bool read = !code && std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const std::string reason = code ? code.message() : SystemError();
  std::fclose(file);
  if (!read) {
    bytes.clear();
    platform::ReportUnreadableFile(path, "cannot read it: " + reason);
    error = "cannot read " + path + ": " + reason;
    return false;
  }
  return true;
}

bool ReplaceFileContents(const std::string& path, std::string_view contents, const std::string& temporary,
                         std::string& error) {
  std::string reason;
  if (WriteWholeFile(temporary, contents, true, reason) && std::rename(temporary.c_str(), path.c_str()) == 0) {
    SyncFolderOf(path);
    return true;
  }
  if (reason.empty()) reason = SystemError();  // the rename's
  std::remove(temporary.c_str());
  error = "cannot write " + path + ": " + reason;
  return false;
}

bool WriteFileBytes(const std::string& path, std::string_view bytes, std::string& error) {
  std::string reason;
  if (WriteWholeFile(path, bytes, false, reason)) return true;
  error = "cannot write " + path + ": " + reason;
  return false;
}

bool ByteCursor::Holds(std::uint64_t count, std::uint64_t recordSize) const {
  return recordSize == 0 || count <= Remaining() / recordSize;
}

bool ByteCursor::Read(void* out, std::size_t size) {
  if (size > Remaining()) return false;
  if (size == 0) return true;
  std::memcpy(out, bytes.data() + position, size);
  position += size;
  return true;
}

bool ByteCursor::Skip(std::uint64_t size) {
  if (size > Remaining()) return false;
  position += static_cast<std::size_t>(size);
  return true;
}
