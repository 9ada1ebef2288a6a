/*
 * Prepares a scene for drawing and measures the box that the camera will frame. The palette is
 * settled before the vertices are walked, because skinned positions go through it. The scene is
 * filled in place, so it is complete only when loading returns true.
 */
#include "viewer_scene.h"

#include <algorithm>
#include <cmath>

#include "gfx/animation_clip.h"

namespace {

bool Fail(std::string& error, const std::string& message) {
  error = message;
  return false;
}

bool PoseFromClip(const std::string& clipPath, double clipTime, ViewerScene& scene, std::string& error) {
  AnimationClip clip(clipPath);
  if (!clip.LoadError().empty()) return Fail(error, clip.LoadError());  // it names the file
  if (clip.Keyframes().empty()) return Fail(error, clipPath + ": the clip has no keyframes");
  clip.Evaluate(clipTime);
  // A clip with 20 matrices replaces entries 0 to 19 and leaves the identities LoadViewerScene put
  // in the rest; matrices beyond the palette's size are dropped.
  scene.clipJoints = std::min(clip.palette.size(), scene.palette.size());
  std::copy_n(clip.palette.begin(), scene.clipJoints, scene.palette.begin());
  return true;
}

}  // namespace

glm::vec3 SkinnedPosition(const ModelVertex& vertex, const std::array<xm::mat4, kMaxSkinningJoints>& palette) {
  xm::mat4 skin(0.0f);
  for (int i = 0; i < 4; ++i) {
    const int joint = std::clamp(vertex.joints[i], 0, kMaxSkinningJoints - 1);
    skin += vertex.weights[i] * palette[static_cast<size_t>(joint)];
  }
  const glm::vec3 position(vertex.position[0], vertex.position[1], vertex.position[2]);
  // w is dropped without a divide and the weights are not normalised: identity joints with weights
  // summing to 0.5 halve the position.
  return glm::vec3(xm::Transform(glm::vec4(position, 1.0f), skin));
}

bool LoadViewerScene(const std::string& meshPath, const std::string& clipPath, double clipTime, bool skinned,
                     ViewerScene& scene, std::string& error) {
  scene.meshPath = meshPath;
  std::string meshError;
  if (!ReadMeshFile(meshPath, scene.mesh, meshError)) return Fail(error, meshError);  // it names the file
  if (scene.mesh.indices.size() < 3) return Fail(error, meshPath + ": the mesh has no triangles");
  scene.palette.fill(xm::Identity());
  scene.clipJoints = 0;
  if (!clipPath.empty() && !PoseFromClip(clipPath, clipTime, scene, error)) return false;

  bool first = true;
  // Goes through the indices, not the vertex list, so vertices that no triangle uses do not widen
  // the box.
  for (uint32_t index : scene.mesh.indices) {
    const ModelVertex& vertex = scene.mesh.vertices[index];
    const glm::vec3 p = skinned ? SkinnedPosition(vertex, scene.palette)
                                : glm::vec3(vertex.position[0], vertex.position[1], vertex.position[2]);
    // The 1e18 limit keeps squared lengths near 1e36, below the float maximum of about 3.4e38, so
    // the radius cannot overflow.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || glm::length(p) > 1e18f)
      return Fail(error, meshPath + ": vertex " + std::to_string(index) + " is not at a finite position" +
                             (skinned ? " in this pose" : ""));
    // The first point seeds both corners. Starting from the zero defaults would stretch a mesh
    // spanning x 5 to 7 into 0 to 7.
    scene.bounds.minimum = first ? p : glm::min(scene.bounds.minimum, p);
    scene.bounds.maximum = first ? p : glm::max(scene.bounds.maximum, p);
    first = false;
  }
  // A zero radius would put the camera on the mesh's centre, with no distance to look across.
  if (!(scene.bounds.Radius() > 0.0f)) return Fail(error, meshPath + ": every vertex is drawn at the same point");
  return true;
}
