// Turns a built mesh into the bytes of a ".mesh" file (records from
// gfx/content_formats.h): vertices, indices, the texture names, no
// materials. Each vertex is bound to its one joint with weight 1.
#pragma once

#include <string>
#include <vector>

#include "mesh_builder.h"

std::vector<unsigned char> EncodeMesh(const MeshBuilder& mesh, const std::vector<std::string>& textureNames);
