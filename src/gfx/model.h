// A drawable mesh: its vertices and indices (kept on the CPU for the whole
// life of the model), the immutable GPU buffers made from them and up to
// four textures named by the file ("Assets/" + name, DDS).
//
// With a device, every model of one file shares one copy of all of it
// (through the device's content cache): the arrays, the buffers and the
// textures are immutable, so any number of robots, trees or bursts can draw
// the same mesh. A model whose file is missing or malformed has no buffers
// and draws nothing, is reported (platform/missing_files.h) and is not
// kept, so each load of it tries again; a missing texture leaves its slot
// null. Release drops this model's hold on the GPU objects; the arrays go
// with the model. A mesh file with a sibling named like it with "Far" before
// ".mesh" (the same model in less detail, on the same joints and texture)
// loads that too, as FarDetail.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gfx/content_formats.h"
#include "platform/gpu.h"

class Model {
 public:
  bool Load(const std::string& path, gpu::Device* device);
  // Vertex buffer in slot 0 (stride 76), 32-bit indices, triangle list.
  void Bind(gpu::DeviceContext* context) const;
  void Release();

  uint32_t GetIndexCount() const { return static_cast<uint32_t>(arrays->indices.size()); }
  // Texture slot 0 is the one every draw of the model uses.
  gpu::ShaderResourceView* GetTexture(int slot = 0) const { return textures[slot].get(); }
  bool HasBuffers() const { return vertexBuffer && indexBuffer; }
  // The less detailed version for drawing far away; null when there is none.
  const Model* FarDetail() const { return farDetail.get(); }
  const std::vector<ModelVertex>& Vertices() const { return arrays->vertices; }
  const std::vector<uint32_t>& Indices() const { return arrays->indices; }

 private:
  struct Arrays {
    std::vector<ModelVertex> vertices;
    std::vector<uint32_t> indices;
  };
  bool Build(const std::string& path, gpu::Device* device);
  void LoadFarDetail(const std::string& path, gpu::Device* device);

  std::shared_ptr<const Arrays> arrays = std::make_shared<const Arrays>();
  std::shared_ptr<gpu::Buffer> vertexBuffer;
  std::shared_ptr<gpu::Buffer> indexBuffer;
  std::array<std::shared_ptr<gpu::ShaderResourceView>, MeshFile::kTextureSlots> textures;
  std::shared_ptr<const Model> farDetail;
};
