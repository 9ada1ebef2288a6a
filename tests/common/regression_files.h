// The reproducers of tests/fuzz/regressions/, for the readers' own tests.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string RegressionFile(const std::string& name) { return std::string(GEARWRACK_REGRESSIONS_DIR "/") + name; }

inline std::vector<std::uint8_t> RegressionBytes(const std::string& name) {
  std::ifstream file(RegressionFile(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}
