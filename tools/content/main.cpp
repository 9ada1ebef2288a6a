// gearwrack-content <game directory>: writes the whole content set.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "generator.h"

namespace {

// A function-local static exists by the first call, so a ContentPart constructed during static
// initialisation in another source file can register whatever the link order.
std::map<std::string, ContentWriter>& Parts() {
  static std::map<std::string, ContentWriter> parts;
  return parts;
}

}  // namespace

// Names must be unique: a second part with the same name replaces the first.
ContentPart::ContentPart(const char* name, ContentWriter writer) { Parts()[name] = writer; }

bool WriteContentFile(const std::filesystem::path& gameDir, const std::string& relativePath, const void* bytes,
                      std::size_t size) {
  const std::filesystem::path path = gameDir / relativePath;
  // The error code keeps this from throwing; a folder that could not be made shows up below, when
  // the output stream fails to open.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  {
    // The inner scope closes the reader before the same path is truncated for writing.
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
      const std::vector<char> old((std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
      if (old.size() == size && std::equal(old.begin(), old.end(), static_cast<const char*>(bytes))) return true;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  if (!out) std::fprintf(stderr, "gearwrack-content: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gearwrack-content <game directory>\n");
    return 2;
  }
  const std::filesystem::path gameDir = argv[1];
  bool ok = true;
  // A failed part does not stop the later ones, so one run reports each failure and still exits
  // with 1.
  for (const auto& [name, writer] : Parts()) {
    if (!writer(gameDir)) {
      std::fprintf(stderr, "gearwrack-content: part '%s' failed\n", name.c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
