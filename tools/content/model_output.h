// What the model writers produce: file bytes by path (relative to the game
// directory), collected in order and written by the model part. Each writer
// builds one family of models in design space (arena units, floor at y = 0,
// the model's front towards +Z) and carries it into the model space of its
// draw rule with a DrawFrame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "clip_builder.h"
#include "mesh_builder.h"

class ModelOutput {
 public:
  // An empty texture name writes a mesh that names no texture.
  void AddMesh(const std::string& path, MeshBuilder mesh, const xm::mat4& designToModel, const std::string& texture);
  void AddClip(const std::string& path, const Skeleton& skeleton, const Clip& clip, const xm::mat4& designToModel);
  const std::vector<std::pair<std::string, std::vector<unsigned char>>>& Files() const { return files; }

 private:
  std::vector<std::pair<std::string, std::vector<unsigned char>>> files;
};

// Design space to model space for a model drawn as S(scale) x Ry(yaw) x
// T(body position): `anchor` is the design-space point that sits at the body
// position (plus the draw rule's height offset) when the model stands on the
// floor.
xm::mat4 DrawFrame(float scale, float yaw, const xm::vec3& anchor);

void WriteCyborgModels(ModelOutput& out);
void WriteGunModels(ModelOutput& out);
void WriteRobotModels(ModelOutput& out);
void WriteDroneModels(ModelOutput& out);
void WriteSpiderModels(ModelOutput& out);
void WriteArenaModels(ModelOutput& out);
void WritePropModels(ModelOutput& out);
