/*
 * Lays a built mesh out as one run of bytes: vertices, indices and texture names, each list after
 * its own count, then a material count of zero. Put copies values exactly as they lie in memory,
 * so the order of the calls and the record types are the file layout.
 */
#include "mesh_encoder.h"

#include <algorithm>
#include <cstring>

#include "gfx/content_formats.h"

namespace {

template <typename T>
void Put(std::vector<unsigned char>& out, const T& value) {
  const auto* p = reinterpret_cast<const unsigned char*>(&value);
  out.insert(out.end(), p, p + sizeof(T));
}

MeshVertexRecord ToRecord(const MeshVertex& v) {
  // Zeroed first, so influences beyond the first carry no weight.
  MeshVertexRecord r{};
  for (int i = 0; i < 3; ++i) {
    r.position[i] = v.position[i];
    r.normal[i] = v.normal[i];
    r.tangent[i] = v.tangent[i];
  }
  r.position[3] = 1.0f;
  r.texCoord[0] = v.uv.x;
  r.texCoord[1] = v.uv.y;
  r.joints[0] = v.joint;
  r.weights[0] = 1.0f;
  return r;
}

}  // namespace

std::vector<unsigned char> EncodeMesh(const MeshBuilder& mesh, const std::vector<std::string>& textureNames) {
  std::vector<unsigned char> out;
  out.reserve(MeshFile::Size(mesh.Vertices().size(), mesh.Indices().size(), textureNames.size(), 0));
  Put(out, static_cast<MeshFile::Count>(mesh.Vertices().size()));
  for (const MeshVertex& v : mesh.Vertices()) Put(out, ToRecord(v));
  Put(out, static_cast<MeshFile::Count>(mesh.Indices().size()));
  for (MeshFile::Index i : mesh.Indices()) Put(out, i);
  Put(out, static_cast<MeshFile::Count>(textureNames.size()));
  for (const std::string& name : textureNames) {
    MeshTextureName record{};
    // Longer names are cut at the limit; shorter ones are followed by the record's zeros.
    std::memcpy(record.name, name.data(), std::min(name.size(), MeshFile::kTextureNameMaxLength));
    Put(out, record);
  }
  Put(out, static_cast<MeshFile::Count>(0));
  return out;
}
