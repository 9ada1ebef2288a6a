// Whole-file reads and writes, and a bounds-checked cursor over the bytes,
// for the binary content readers (meshes, clips, images), the tools' output
// and the files replaced in one step.
//
// A file is read in one piece; its real size then bounds every count a reader
// trusts, so a forged count can never make a reader allocate more than the
// file holds or read past its end. ByteCursor does not own its bytes: it is
// valid while the buffer it was made from lives and is not resized.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads the regular file at path into bytes. On failure returns false and
// sets error ("cannot open <path>" and the like); bytes is then empty. A
// missing file is reported as missing, one that exists but cannot be read as
// unreadable (platform/missing_files.h).
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

// Writes contents to temporary (beside path), flushes it to the disk, then
// renames it over path and syncs the folder: a crash or a full disk leaves
// either the old file or the new one, never a part. False when any step
// fails, with error "cannot write <path>: <system error>"; the temporary is
// then removed and path left as it was.
bool ReplaceFileContents(const std::string& path, std::string_view contents, const std::string& temporary,
                         std::string& error);

// Creates or truncates the file at path and writes bytes, checking every
// write and the close (a full disk shows at the close). On failure returns
// false with error "cannot write <path>: <system error>", and the regular
// file it made or emptied is removed rather than left empty or partial.
bool WriteFileBytes(const std::string& path, std::string_view bytes, std::string& error);

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> data) : bytes(data) {}

  std::size_t Position() const { return position; }
  std::size_t Remaining() const { return bytes.size() - position; }

  // True when count records of recordSize bytes fit in what remains
  // (computed without overflow).
  bool Holds(std::uint64_t count, std::uint64_t recordSize) const;

  // Copies size bytes out and advances; false (nothing consumed) when fewer
  // than size bytes remain.
  bool Read(void* out, std::size_t size);
  template <class T>
  bool Read(T& value) {
    return Read(&value, sizeof(T));
  }
  bool Skip(std::uint64_t size);

 private:
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;
};
