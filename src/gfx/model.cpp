#include "gfx/model.h"

#include <filesystem>

#include "gfx/mesh_reader.h"
#include "platform/missing_files.h"
#include "platform/texture_loader.h"

bool Model::Load(const std::string& path, gpu::Device* device) {
  const std::string key = "mesh:" + path;
  if (device) {
    if (const std::shared_ptr<Model> shared = device->Content().Find<Model>(key, path)) {
      *this = *shared;
      return HasBuffers();
    }
  }
  // A file that fails is not kept: every later load tries it again and
  // reports it again, as a first one does.
  if (!Build(path, device)) return false;
  LoadFarDetail(path, device);
  device->Content().Store(key, path, std::make_shared<Model>(*this));
  return true;
}

// Only a sibling that exists is read: most models have none, and that is no
// missing file.
void Model::LoadFarDetail(const std::string& path, gpu::Device* device) {
  constexpr std::string_view kExtension = ".mesh";
  if (!path.ends_with(kExtension)) return;
  const std::string farPath = path.substr(0, path.size() - kExtension.size()) + "Far" + std::string(kExtension);
  std::error_code error;
  if (!std::filesystem::exists(farPath, error)) return;
  auto far = std::make_shared<Model>();
  if (far->Load(farPath, device)) farDetail = far;
}

bool Model::Build(const std::string& path, gpu::Device* device) {
  MeshData mesh;
  std::string error;
  // A bad file reads as empty and fails below; the reader reports it.
  if (ReadMeshFile(path, mesh, error) && mesh.indices.empty())
    platform::ReportUnreadableFile(path, "the mesh has no triangles");
  auto read = std::make_shared<Arrays>();
  read->vertices = std::move(mesh.vertices);
  read->indices = std::move(mesh.indices);
  arrays = read;
  if (!device) return false;
  for (size_t slot = 0; slot < textures.size(); ++slot)
    if (!mesh.texturePaths[slot].empty()) gpu::CreateDDSTextureFromFile(*device, mesh.texturePaths[slot], textures[slot]);
  vertexBuffer = device->CreateBuffer({static_cast<uint32_t>(read->vertices.size() * sizeof(ModelVertex)),
                                       gpu::Usage::Default, gpu::BindVertexBuffer},
                                      read->vertices.data());
  if (!vertexBuffer) return false;
  indexBuffer = device->CreateBuffer(
      {static_cast<uint32_t>(read->indices.size() * sizeof(uint32_t)), gpu::Usage::Default, gpu::BindIndexBuffer},
      read->indices.data());
  return indexBuffer != nullptr;
}

void Model::Bind(gpu::DeviceContext* context) const {
  context->IASetVertexBuffers(0, vertexBuffer.get(), sizeof(ModelVertex), 0);
  context->IASetIndexBuffer(indexBuffer.get(), gpu::Format::R32_UINT, 0);
  context->IASetPrimitiveTopology(gpu::PrimitiveTopology::TriangleList);
}

void Model::Release() {
  farDetail.reset();
  vertexBuffer.reset();
  indexBuffer.reset();
  for (auto& texture : textures) texture.reset();
}
