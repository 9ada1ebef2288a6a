// Texture files for UI elements. The loader is chosen by the text after the
// first '.' of the path: exactly "dds" takes the DDS reader, anything else
// the general image reader (PNG), so "icon.final.dds" is read as an image.
#pragma once

#include <memory>
#include <string>

#include "platform/gpu.h"

bool LoadUITexture(gpu::Device& device, const std::string& path, std::shared_ptr<gpu::ShaderResourceView>& view,
                   std::string& error);
// Width and height in texels.
void UITextureSize(const gpu::ShaderResourceView& view, int32_t& width, int32_t& height);
