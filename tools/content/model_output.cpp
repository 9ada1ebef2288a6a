/*
 * Carries meshes and clips from design space into model space, encodes them at once and stores the
 * bytes under their path in call order, keeping repeated paths. DrawFrame builds the matrix;
 * AddMesh applies it before encoding, while AddClip hands it to EncodeClip.
 */
#include "model_output.h"

#include "mesh_encoder.h"

void ModelOutput::AddMesh(const std::string& path, MeshBuilder mesh, const xm::mat4& designToModel,
                          const std::string& texture) {
  mesh.TransformAll(designToModel);
  files.emplace_back(path, EncodeMesh(mesh, texture.empty() ? std::vector<std::string>{} : std::vector<std::string>{texture}));
}

void ModelOutput::AddClip(const std::string& path, const Skeleton& skeleton, const Clip& clip,
                          const xm::mat4& designToModel) {
  files.emplace_back(path, EncodeClip(skeleton, clip, designToModel));
}

xm::mat4 DrawFrame(float scale, float yaw, const xm::vec3& anchor) {
  // Inverse of the draw rule: undo the body position, the turn, the scale.
  return xm::Multiply(xm::Multiply(xm::Translation(-anchor), xm::RotationY(-yaw)), xm::Scaling(1.0f / scale));
}
