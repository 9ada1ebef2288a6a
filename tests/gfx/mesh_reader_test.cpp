/*
 * Builds small mesh files byte by byte, writes them to disk and checks what ReadMeshFile makes of
 * them. A MeshSpec describes the content, BuildMesh turns it into bytes, and the path from
 * WriteFile goes to the reader. Two kinds of fault are kept apart: a bad texture name costs only
 * its own slot, while a wrong count, a cut file or an index out of range fails the whole read. The
 * hostile cases patch BuildMesh's output at computed offsets, so the layout and those offsets must
 * change together.
 */
#include "gfx/mesh_reader.h"

#include <gtest/gtest.h>

#include "gfx/content_bytes.h"

namespace {

// Vertex v of the fixture: every field distinct, every w component 99 so a
// reader that keeps a w shifts all later fields.
void PutVertex(ContentBytes& file, int v) {
  // Steps of 100 keep the vertices apart, as the offsets only reach 11: the position of vertex 2
  // starts at 201, its tangent at 209.
  const float b = 100.0f * static_cast<float>(v);
  // A record takes 88 bytes: 16 each for position, normal, tangent, joints and weights, and 8 for
  // the texture coordinates, which have no fourth component. The hostile test relies on this size.
  file.PutAll<float>({b + 1, b + 2, b + 3, 99}).PutAll<float>({b + 4, b + 5, b + 6, 99});
  file.PutAll<float>({b + 7, b + 8}).PutAll<float>({b + 9, b + 10, b + 11, 99});
  file.PutAll<std::int32_t>({v, v + 1, v + 2, v + 3}).PutAll<float>({0.1f, 0.2f, 0.3f, 0.4f});
}

// The defaults make a valid mesh of one triangle, so a test sets only the fields it is about.
struct MeshSpec {
  std::uint32_t vertices = 3;
  std::vector<std::uint32_t> indices = {0, 1, 2};
  std::vector<std::string> names = {"crate.dds"};
  std::uint32_t materials = 1;
};

// Each array follows its own 32-bit count, in the order vertices, indices, names, materials.
ContentBytes BuildMesh(const MeshSpec& spec) {
  ContentBytes file;
  file.Put(spec.vertices);
  for (std::uint32_t v = 0; v < spec.vertices; ++v) PutVertex(file, static_cast<int>(v));
  file.Put(static_cast<std::uint32_t>(spec.indices.size()));
  for (std::uint32_t i : spec.indices) file.Put(i);
  file.Put(static_cast<std::uint32_t>(spec.names.size()));
  // Every name fills a fixed field of 260 bytes, whatever its length.
  for (const std::string& name : spec.names) file.PutText(name, 260);
  // Material records are 120 zero bytes each; they matter here only for the space they take.
  file.Put(spec.materials).PutZeros(120 * spec.materials);
  return file;
}

TEST(MeshReader, ReadsVerticesIndicesAndTextureSlots) {
  MeshSpec spec;
  spec.indices = {2, 1, 0, 0, 1, 2};
  // There are four texture slots, so the fifth name must be read past without being stored or
  // reported as rejected.
  spec.names = {"a.dds", "b.png", "c.dds", "d.dds", "fifth.dds"};
  spec.materials = 2;
  MeshData mesh;
  std::string error;
  ASSERT_TRUE(ReadMeshFile(BuildMesh(spec).WriteFile("fixture.mesh"), mesh, error)) << error;

  ASSERT_EQ(mesh.vertices.size(), 3u);
  for (int v = 0; v < 3; ++v) {
    const ModelVertex& vertex = mesh.vertices[v];
    const float b = 100.0f * static_cast<float>(v);
    SCOPED_TRACE(v);
    EXPECT_EQ(vertex.position[0], b + 1);
    EXPECT_EQ(vertex.position[2], b + 3);
    EXPECT_EQ(vertex.normal[0], b + 4);
    EXPECT_EQ(vertex.normal[2], b + 6);
    EXPECT_EQ(vertex.texCoord[0], b + 7);
    EXPECT_EQ(vertex.texCoord[1], b + 8);
    EXPECT_EQ(vertex.tangent[0], b + 9);
    EXPECT_EQ(vertex.tangent[2], b + 11);
    EXPECT_EQ(vertex.joints[0], v);
    EXPECT_EQ(vertex.joints[3], v + 3);
    EXPECT_EQ(vertex.weights[0], 0.1f);
    EXPECT_EQ(vertex.weights[3], 0.4f);
  }
  EXPECT_EQ(mesh.indices, spec.indices);
  // A PNG name is kept as it is: the texture loader, not the reader, refuses it.
  EXPECT_EQ(mesh.texturePaths,
            (std::array<std::string, 4>{"Assets/a.dds", "Assets/b.png", "Assets/c.dds", "Assets/d.dds"}));
  EXPECT_TRUE(mesh.rejectedTextures.empty());
}

// The file is 16 bytes, four counts of zero, with the material count still present. The reader
// accepts such a mesh; it is Model::Load that refuses one without triangles.
TEST(MeshReader, AcceptsEmptyArraysAndAFileEndingAfterTheNames) {
  MeshSpec spec;
  spec.vertices = 0;
  spec.indices = {};
  spec.names = {};
  spec.materials = 0;
  MeshData mesh;
  std::string error;
  ASSERT_TRUE(ReadMeshFile(BuildMesh(spec).WriteFile("empty.mesh"), mesh, error)) << error;
  EXPECT_TRUE(mesh.vertices.empty());
  EXPECT_TRUE(mesh.indices.empty());
}

// A name must stay a file inside "Assets/"; a bad name empties its slot only.
TEST(MeshReader, TextureNames) {
  // 252 characters plus the 7 of "Assets/" and a terminator make exactly 260.
  const std::string longest(252, 'n');
  const struct {
    std::string name;
    std::string path;     // expected slot 0
    std::string problem;  // expected in the rejection, empty when accepted
  } cases[] = {
      {"ok.dds", "Assets/ok.dds", ""},
      {longest, "Assets/" + longest, ""},
      {std::string(253, 'n'), "", "longer than 252"},
      {"", "", "empty"},
      {"../HighScores.txt", "", "path separator"},
      {"/etc/passwd", "", "path separator"},
      {"..\\..\\x.dds", "", "path separator"},
      {"sub/x.dds", "", "path separator"},
      {"..", "", "names a folder"},
      {std::string(260, 'x'), "", "no terminator"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MeshSpec spec;
    spec.names = {c.name};
    MeshData mesh;
    std::string error;
    // The read has to succeed for the bad names too, as they are reported through rejectedTextures
    // and not through error.
    ASSERT_TRUE(ReadMeshFile(BuildMesh(spec).WriteFile("names.mesh"), mesh, error)) << error;
    EXPECT_EQ(mesh.texturePaths[0], c.path);
    if (c.problem.empty()) {
      EXPECT_TRUE(mesh.rejectedTextures.empty());
    } else {
      ASSERT_EQ(mesh.rejectedTextures.size(), 1u);
      EXPECT_NE(mesh.rejectedTextures[0].find(c.problem), std::string::npos) << mesh.rejectedTextures[0];
    }
  }
}

// Structural faults fail the whole read, leave the mesh empty and say why.
TEST(MeshReader, HostileFilesFailWithAMessage) {
  const ContentBytes good = BuildMesh(MeshSpec{});
  // With three vertices and three indices the counts lie at 268, 284 and 548, and the whole file
  // is 672 bytes long.
  const std::size_t indexCountOffset = 4 + 3 * 88;
  const std::size_t textureCountOffset = indexCountOffset + 4 + 3 * 4;
  const std::size_t materialCountOffset = textureCountOffset + 4 + 260;
  // Overwrites one 32-bit count in a copy, so good stays intact for the next case.
  auto patched = [&](std::size_t offset, std::uint32_t value) {
    ContentBytes file = good;
    std::memcpy(file.bytes.data() + offset, &value, 4);
    return file;
  };
  auto truncated = [&](std::size_t size) {
    ContentBytes file = good;
    file.bytes.resize(size);
    return file;
  };
  MeshSpec outOfRange;
  // Three vertices allow indices 0 to 2, so 3 is the first value out of range.
  outOfRange.indices = {0, 1, 3};
  // The counts are chosen close to the limits. An index count of 0x40000000 times 4 bytes is 2^32,
  // which wraps to 0 in 32-bit arithmetic and would slip past a check done that way. Two names
  // need 520 bytes where 384 remain, and two materials need 240 where 120 remain. Cutting a single
  // byte leaves 119 for one material.
  const struct {
    const char* what;
    ContentBytes file;
    const char* message;
  } cases[] = {
      {"empty file", truncated(0), "file ends before the vertex count"},
      {"vertex count", patched(0, 0xFFFFFFFF), "vertex count 4294967295 claims more records"},
      {"index count", patched(indexCountOffset, 0x40000000), "index count 1073741824 claims more records"},
      {"texture count", patched(textureCountOffset, 2), "texture count 2 claims more records"},
      {"material count", patched(materialCountOffset, 2), "material count 2 claims more records"},
      {"cut after vertices", truncated(indexCountOffset), "file ends before the index count"},
      {"cut inside materials", truncated(good.bytes.size() - 1), "material count 1 claims more records"},
      {"index past last vertex", BuildMesh(outOfRange), "index 2 refers to vertex 3 of 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MeshData mesh;
    std::string error;
    const std::string path = c.file.WriteFile("hostile.mesh");
    EXPECT_FALSE(ReadMeshFile(path, mesh, error));
    // The message starts with the path, so a log entry tells which file was refused.
    EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.indices.empty());
  }
}

TEST(MeshReader, MissingFileFails) {
  MeshData mesh;
  std::string error;
  EXPECT_FALSE(ReadMeshFile(::testing::TempDir() + "no-such.mesh", mesh, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
