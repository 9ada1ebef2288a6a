// Reads a ".mesh" file (records in gfx/content_formats.h) into CPU arrays:
// the vertices as ModelVertex, the indices, and the texture paths of the first
// four names, each "Assets/" + name. The material block is skipped.
//
// The whole file is checked before anything is kept: a count that claims more
// records than the file holds, an index past the last vertex or a file that
// cannot be opened fails the read with a message and leaves MeshData empty.
// A texture name that is not a plain file name inside "Assets/" (no
// terminator, longer than 252 characters, empty, "." or "..", or containing
// a path separator, which also rules out absolute paths) is rejected on its own: its slot stays empty and
// the mesh still loads.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gfx/content_formats.h"

struct MeshData {
  std::vector<ModelVertex> vertices;
  std::vector<std::uint32_t> indices;
  // Slots 0-3 from the file's first four names; empty when absent or rejected.
  std::array<std::string, MeshFile::kTextureSlots> texturePaths;
  // One line per rejected texture name, for whoever wants to show it.
  std::vector<std::string> rejectedTextures;
};

// Reads a whole mesh file held in memory; false with error when malformed.
bool ParseMesh(std::span<const std::uint8_t> bytes, MeshData& mesh, std::string& error);

// Returns false with error set when the file is missing or malformed; a
// malformed file is reported as unreadable (platform/missing_files.h).
bool ReadMeshFile(const std::string& path, MeshData& mesh, std::string& error);

// Empty when name (one 260-byte field of the file) is a usable texture file
// name; otherwise why it is not.
std::string CheckTextureName(const MeshTextureName& name);
