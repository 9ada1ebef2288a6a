#include "platform/file_bytes.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/missing_files.h"

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  bytes.clear();
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) {
    platform::ReportMissingFile(path);
    error = "cannot open " + path;
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  std::ifstream file(path, std::ios::binary);
  if (code || !file) {
    error = "cannot open " + path;
    return false;
  }
  bytes.resize(static_cast<std::size_t>(size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    bytes.clear();
    error = "cannot read " + path;
    return false;
  }
  return true;
}

bool ReplaceFileContents(const std::string& path, const std::string& contents, const std::string& temporary) {
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  written = std::fflush(file) == 0 && fsync(fileno(file)) == 0 && written;
  written = std::fclose(file) == 0 && written;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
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
