// Builds content files byte by byte for tests, field after field as the
// formats are documented, without the reader's record structs, so a wrong
// record layout cannot hide in both the writer and the reader.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

class ContentBytes {
 public:
  template <class T>
  ContentBytes& Put(T value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof(T));
    return *this;
  }
  template <class T>
  ContentBytes& PutAll(std::initializer_list<T> values) {
    for (T v : values) Put(v);
    return *this;
  }
  // A fixed-size text field: the text, then zeros up to size.
  ContentBytes& PutText(const std::string& text, std::size_t size) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.resize(bytes.size() + (size - text.size()), 0);
    return *this;
  }
  ContentBytes& PutZeros(std::size_t size) {
    bytes.resize(bytes.size() + size, 0);
    return *this;
  }

  // Writes the bytes to a fresh file in the test's temporary folder.
  std::string WriteFile(const std::string& name) const {
    // Tests run in parallel processes: each writes its own copy.
    const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "-" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  std::vector<std::uint8_t> bytes;
};

// A copy of a file dated an hour back, as old as the files of an installed
// game: the content caches share what they read from it.
inline std::string AgedCopy(const std::string& from, const std::string& name) {
  const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "-" + name;
  std::filesystem::copy_file(from, path, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  return path;
}
