// Mesh reader: an accepted mesh has only indices within its vertices and
// texture paths that stay plain file names inside "Assets/".
#include "fuzz_support.h"
#include "gfx/mesh_reader.h"

namespace {

void CheckTexturePath(const std::string& path) {
  if (path.empty()) return;
  const std::string prefix = "Assets/";
  FUZZ_CHECK(path.compare(0, prefix.size(), prefix) == 0);
  const std::string name = path.substr(prefix.size());
  FUZZ_CHECK(!name.empty() && name.size() <= MeshFile::kTextureNameMaxLength);
  FUZZ_CHECK(name.find_first_of(std::string("/\\\0", 3)) == std::string::npos);
  FUZZ_CHECK(name != "." && name != "..");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MeshData mesh;
  std::string error;
  if (ParseMesh({data, size}, mesh, error)) {
    FUZZ_CHECK(error.empty());
    FUZZ_CHECK(mesh.vertices.size() * sizeof(MeshVertexRecord) <= size);
    for (std::uint32_t index : mesh.indices) FUZZ_CHECK(index < mesh.vertices.size());
    for (const std::string& path : mesh.texturePaths) CheckTexturePath(path);
  } else {
    FUZZ_CHECK(!error.empty() && mesh.vertices.empty() && mesh.indices.empty());
  }
  fuzz::ForgetReports();
  return 0;
}
