// On-disk records of the game's two binary content formats, and the in-memory
// vertex every mesh becomes.
//
// Both formats are little-endian, have no header or magic number and are read
// sequentially from the start of the file. This header is the single
// definition shared by every reader (the game) and writer (the content
// generator, tests): write and read the records below byte for byte.
// Dependency-free on purpose (standard headers only).
//
// ".mesh" file, in order:
//   uint32 vertexCount V,   V x MeshVertexRecord (88 bytes)
//   uint32 indexCount I,    I x uint32 (three per triangle, triangle list)
//   uint32 textureCount T,  T x MeshTextureName (260 bytes)
//   uint32 materialCount M, M x MaterialRecord (120 bytes, read and ignored)
//
// ".anim" file, in order:
//   uint32 keyframeCount K
//   K x { AnimationKeyframeHeader (12 bytes), jointCount x AnimationMatrix }
//   8 reserved bytes (zeros)
//   J x AnimationMatrix  bind matrices, J = jointCount of keyframe 0
//   J x int32            parent index of each joint, -1 for a root
//   float64              duration in seconds
// Matrices are 16 floats row by row, element [row][column] at 4 * row + column,
// row-vector convention (translation in the fourth row).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "content files are little-endian and read by memcpy");

// ---------------------------------------------------------------- mesh file

struct MeshVertexRecord {
  float position[4];  // w ignored
  float normal[4];    // w ignored
  float texCoord[2];  // u, v
  float tangent[4];   // w ignored
  std::int32_t joints[4];
  float weights[4];
};
static_assert(sizeof(MeshVertexRecord) == 88);
static_assert(offsetof(MeshVertexRecord, position) == 0);
static_assert(offsetof(MeshVertexRecord, normal) == 16);
static_assert(offsetof(MeshVertexRecord, texCoord) == 32);
static_assert(offsetof(MeshVertexRecord, tangent) == 40);
static_assert(offsetof(MeshVertexRecord, joints) == 56);
static_assert(offsetof(MeshVertexRecord, weights) == 72);

// A texture file name: NUL-terminated, at most 252 characters; the bytes after
// the terminator are unused (writers store zeros).
struct MeshTextureName {
  char name[260];
};
static_assert(sizeof(MeshTextureName) == 260);

// Material block of a mesh file; no reader looks inside (writers store zeros).
struct MaterialRecord {
  std::uint8_t bytes[120];
};
static_assert(sizeof(MaterialRecord) == 120);

struct MeshFile {
  using Count = std::uint32_t;
  using Index = std::uint32_t;
  static constexpr std::size_t kTextureNameMaxLength = 252;  // "Assets/" + name + NUL fills 260
  static constexpr std::size_t kTextureSlots = 4;            // names after the fourth are skipped

  // Exact size of a file with these counts.
  static constexpr std::uint64_t Size(std::uint64_t vertices, std::uint64_t indices, std::uint64_t textures,
                                      std::uint64_t materials) {
    return 4 * sizeof(Count) + vertices * sizeof(MeshVertexRecord) + indices * sizeof(Index) +
           textures * sizeof(MeshTextureName) + materials * sizeof(MaterialRecord);
  }
};

// The vertex of every model in memory and in its vertex buffer (stride 76):
// the file record without its three w components.
struct ModelVertex {
  float position[3];
  float normal[3];
  float texCoord[2];
  float tangent[3];
  std::int32_t joints[4];
  float weights[4];
};
static_assert(sizeof(ModelVertex) == 76);
static_assert(offsetof(ModelVertex, position) == 0);
static_assert(offsetof(ModelVertex, normal) == 12);
static_assert(offsetof(ModelVertex, texCoord) == 24);
static_assert(offsetof(ModelVertex, tangent) == 32);
static_assert(offsetof(ModelVertex, joints) == 44);
static_assert(offsetof(ModelVertex, weights) == 60);

// ----------------------------------------------------------- animation file

struct AnimationMatrix {
  float m[16];  // row by row
};
static_assert(sizeof(AnimationMatrix) == 64);

// Leads each keyframe record; jointCount matrices follow it directly.
#pragma pack(push, 1)
struct AnimationKeyframeHeader {
  double time;  // seconds
  std::uint32_t jointCount;
};
#pragma pack(pop)
static_assert(sizeof(AnimationKeyframeHeader) == 12);
static_assert(offsetof(AnimationKeyframeHeader, time) == 0);
static_assert(offsetof(AnimationKeyframeHeader, jointCount) == 8);

struct AnimationFile {
  using Count = std::uint32_t;
  using Parent = std::int32_t;  // -1 for a root
  using Duration = double;      // seconds
  static constexpr std::size_t kReservedBytes = 8;
  static constexpr std::uint32_t kMaxJoints = 50;  // capacity of the skinning palette
  static constexpr Parent kRoot = -1;

  static constexpr std::uint64_t KeyframeSize(std::uint64_t joints) {
    return sizeof(AnimationKeyframeHeader) + joints * sizeof(AnimationMatrix);
  }
  // Exact size of a file with `keyframes` keyframes of `joints` joints each.
  static constexpr std::uint64_t Size(std::uint64_t keyframes, std::uint64_t joints) {
    return sizeof(Count) + keyframes * KeyframeSize(joints) + kReservedBytes + joints * sizeof(AnimationMatrix) +
           joints * sizeof(Parent) + sizeof(Duration);
  }
};
