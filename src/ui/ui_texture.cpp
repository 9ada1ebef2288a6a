/*
 * Loads a UI texture through the reader its path selects, and reports a loaded texture's size from
 * its description.
 */
#include "ui/ui_texture.h"

#include "platform/texture_loader.h"

bool LoadUITexture(gpu::Device& device, const std::string& path, std::shared_ptr<gpu::ShaderResourceView>& view,
                   std::string& error) {
  const size_t dot = path.find('.');
  // The comparison is case-sensitive, and a path without a dot gives an empty extension, so it
  // goes to the PNG reader.
  const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  if (extension == "dds") return gpu::CreateDDSTextureFromFile(device, path, view, &error);
  return gpu::CreatePNGTextureFromFile(device, path, view, &error);
}

void UITextureSize(const gpu::ShaderResourceView& view, int32_t& width, int32_t& height) {
  const gpu::Texture2DDesc& desc = view.GetTexture().GetDesc();
  width = static_cast<int32_t>(desc.width);
  height = static_cast<int32_t>(desc.height);
}
