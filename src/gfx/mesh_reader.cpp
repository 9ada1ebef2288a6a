/*
 * Decodes a mesh held in memory by passing one cursor through four blocks: vertices, indices,
 * texture names and materials. Each block starts with a count that ReadCount checks against the
 * bytes left, and each reader must consume its block fully because the next begins where it stops.
 * ReadMeshFile adds loading and error reporting around ParseMesh.
 */
#include "gfx/mesh_reader.h"

#include <cstring>

#include "platform/file_bytes.h"
#include "platform/missing_files.h"

namespace {

ModelVertex ToModelVertex(const MeshVertexRecord& record) {
  ModelVertex vertex;
  // The sizes come from the destination fields, so each record field must be at least as large as
  // its counterpart.
  std::memcpy(vertex.position, record.position, sizeof vertex.position);
  std::memcpy(vertex.normal, record.normal, sizeof vertex.normal);
  std::memcpy(vertex.texCoord, record.texCoord, sizeof vertex.texCoord);
  std::memcpy(vertex.tangent, record.tangent, sizeof vertex.tangent);
  std::memcpy(vertex.joints, record.joints, sizeof vertex.joints);
  std::memcpy(vertex.weights, record.weights, sizeof vertex.weights);
  return vertex;
}

// Reads one count and checks that the file still holds that many records.
bool ReadCount(ByteCursor& cursor, const char* what, std::size_t recordSize, MeshFile::Count& count,
               std::string& error) {
  if (!cursor.Read(count)) {
    error = std::string("file ends before the ") + what + " count";
    return false;
  }
  // Checking before the callers allocate keeps a huge false count from reserving memory, and lets
  // them read the records without testing each read.
  if (!cursor.Holds(count, recordSize)) {
    error = std::string(what) + " count " + std::to_string(count) + " claims more records than the file holds";
    return false;
  }
  return true;
}

bool ReadVertices(ByteCursor& cursor, MeshData& mesh, std::string& error) {
  MeshFile::Count count = 0;
  if (!ReadCount(cursor, "vertex", sizeof(MeshVertexRecord), count, error)) return false;
  mesh.vertices.reserve(count);
  for (MeshFile::Count i = 0; i < count; ++i) {
    MeshVertexRecord record;
    cursor.Read(record);
    mesh.vertices.push_back(ToModelVertex(record));
  }
  return true;
}

bool ReadIndices(ByteCursor& cursor, MeshData& mesh, std::string& error) {
  MeshFile::Count count = 0;
  if (!ReadCount(cursor, "index", sizeof(MeshFile::Index), count, error)) return false;
  mesh.indices.resize(count);
  cursor.Read(mesh.indices.data(), count * sizeof(MeshFile::Index));
  for (MeshFile::Count i = 0; i < count; ++i) {
    // This needs the vertices already loaded. With 4 vertices, index 3 passes and 4 fails; with
    // none, every index fails. An empty index list passes here and is left for Model::Build to
    // report.
    if (mesh.indices[i] >= mesh.vertices.size()) {
      error = "index " + std::to_string(i) + " refers to vertex " + std::to_string(mesh.indices[i]) + " of " +
              std::to_string(mesh.vertices.size());
      return false;
    }
  }
  return true;
}

bool ReadTextureNames(ByteCursor& cursor, MeshData& mesh, std::string& error) {
  MeshFile::Count count = 0;
  if (!ReadCount(cursor, "texture", sizeof(MeshTextureName), count, error)) return false;
  for (MeshFile::Count i = 0; i < count; ++i) {
    MeshTextureName name;
    cursor.Read(name);
    // Names beyond the slots are still read, since skipping the read would leave the cursor short
    // of the material block.
    if (i >= MeshFile::kTextureSlots) continue;
    const std::string problem = CheckTextureName(name);
    if (problem.empty())
      mesh.texturePaths[i] = std::string("Assets/") + name.name;
    else
      mesh.rejectedTextures.push_back("texture " + std::to_string(i) + " " + problem);
  }
  return true;
}

bool SkipMaterials(ByteCursor& cursor, std::string& error) {
  MeshFile::Count count = 0;
  if (!ReadCount(cursor, "material", sizeof(MaterialRecord), count, error)) return false;
  // Widening the count first makes the product 64-bit even where size_t has 32 bits.
  cursor.Skip(std::uint64_t{count} * sizeof(MaterialRecord));
  return true;
}

}  // namespace

std::string CheckTextureName(const MeshTextureName& name) {
  // The terminator is looked for first, because building a string from an unterminated field would
  // read past its end.
  const void* terminator = std::memchr(name.name, '\0', sizeof name.name);
  if (!terminator) return "name has no terminator";
  const std::string text(name.name);
  // A name can be terminated within its field and still be too long: 253 characters are refused.
  if (text.size() > MeshFile::kTextureNameMaxLength) return "name is longer than 252 characters";
  if (text.empty()) return "name is empty";
  if (text.find_first_of("/\\") != std::string::npos) return "name \"" + text + "\" contains a path separator";
  if (text == "." || text == "..") return "name \"" + text + "\" names a folder";
  return {};
}

bool ParseMesh(std::span<const std::uint8_t> bytes, MeshData& mesh, std::string& error) {
  mesh = MeshData{};
  ByteCursor cursor(bytes);
  // The order is that of the file, and && stops at the first block that fails, keeping its
  // message.
  if (ReadVertices(cursor, mesh, error) && ReadIndices(cursor, mesh, error) && ReadTextureNames(cursor, mesh, error) &&
      SkipMaterials(cursor, error))
    return true;
  // Blocks read before the failure are discarded, so the caller never sees vertices without their
  // indices.
  mesh = MeshData{};
  return false;
}

bool ReadMeshFile(const std::string& path, MeshData& mesh, std::string& error) {
  // Clearing here covers a file that cannot be opened, where ParseMesh is not reached.
  mesh = MeshData{};
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  if (ParseMesh(bytes, mesh, error)) return true;
  // The report takes the path separately, so it is made before the path is put in front of error.
  platform::ReportUnreadableFile(path, error);
  error = path + ": " + error;
  return false;
}
