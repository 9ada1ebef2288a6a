// Texture files loaded onto the GPU: DDS files (2D, cube maps, mip chains;
// RGBA8, BGRA8, BGRX8, BC1-BC3) and PNG files, each as an immutable texture
// with a shader view of the whole of it.
//
// A missing, malformed or unsupported file is a failed load: both results
// stay null and, when asked for, error says why. Nothing is drawn from a
// half-loaded texture. A DDS file is read once per device: later loads of
// the same unchanged file share its texture (platform/content_cache.h).
#pragma once

#include <memory>
#include <string>

#include "platform/gpu.h"

namespace gpu {

bool CreateDDSTextureFromFile(Device& device, const std::string& path, std::shared_ptr<ShaderResourceView>& view,
                              std::string* error = nullptr);
bool CreatePNGTextureFromFile(Device& device, const std::string& path, std::shared_ptr<ShaderResourceView>& view,
                              std::string* error = nullptr);

}  // namespace gpu
