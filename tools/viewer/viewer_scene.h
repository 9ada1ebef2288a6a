// What the viewer draws: a mesh read from its file, the 50-joint palette
// that poses it (a clip's pose at a time, identity for the joints the clip
// does not have) and the posed mesh's bounding box, checked so that a bad
// file is a message and never a draw.
#pragma once

#include <array>
#include <string>

#include "gfx/mesh_reader.h"
#include "gfx/shader_constants.h"
#include "platform/xmath.h"

struct ViewerBounds {
  glm::vec3 minimum{0.0f}, maximum{0.0f};
  glm::vec3 Centre() const { return (minimum + maximum) * 0.5f; }
  float Radius() const { return glm::length(maximum - minimum) * 0.5f; }
};

struct ViewerScene {
  std::string meshPath;
  MeshData mesh;
  std::array<xm::mat4, kMaxSkinningJoints> palette;
  std::size_t clipJoints = 0;  // 0 without a clip
  ViewerBounds bounds;
};

// Reads the mesh and, when clipPath is not empty, the clip evaluated at
// clipTime; bounds are taken where the draw puts the vertices (through the
// palette when skinned). False with a message naming the file when either
// cannot be read, the mesh has no triangles, or its drawn positions are not
// finite or all in one point.
bool LoadViewerScene(const std::string& meshPath, const std::string& clipPath, double clipTime, bool skinned,
                     ViewerScene& scene, std::string& error);

// Where the skinning shader puts a vertex: the weighted sum of its joints'
// matrices (indices clamped to the palette) applied to its position.
glm::vec3 SkinnedPosition(const ModelVertex& vertex, const std::array<xm::mat4, kMaxSkinningJoints>& palette);
