// What the fuzz targets share. Each target is one LLVMFuzzerTestOneInput
// that hands the input to one reader and, when the reader accepts it, checks
// the promises its header makes about what it returns; FUZZ_CHECK aborts on a
// broken one, so libFuzzer keeps the input and the replay test fails.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "platform/missing_files.h"

#define FUZZ_CHECK(condition)                                                                    \
  do {                                                                                           \
    if (!(condition)) {                                                                          \
      std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition);       \
      std::abort();                                                                              \
    }                                                                                            \
  } while (0)

namespace fuzz {

// For readers that take a path: the input written to a file of this
// process (name keeps the reader's extension), rewritten for every input.
inline std::string InputFile(std::span<const std::uint8_t> input, const std::string& name) {
  static const std::string folder = [] {
    // Memory-backed where there is such a folder: the savers sync every file.
    std::error_code code;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", code) ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path path = base / ("gearwrack-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
  return path;
}

// The readers list every file they refuse; millions of inputs must not
// grow that list without end.
inline void ForgetReports() { platform::ForgetMissingFiles(); }

}  // namespace fuzz
