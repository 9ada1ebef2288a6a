// The fire billboard's geometry file ("Assets/square.txt"), a small text
// format: any text up to the first ':', the vertex count (a decimal integer),
// any text up to the next ':', two characters that are skipped, then eight
// numbers per vertex separated by white space: position x y z, texture u v,
// normal x y z. The index count equals the vertex count; the billboard keeps
// only position and texture coordinate of each vertex.
//
// ParseFireQuad is pure: bytes in, vertices or a reason out. It never trusts
// the count beyond what the bytes can hold, so a forged count cannot make it
// allocate or read past the end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gfx/screen_quad.h"

// Vertex counts above this are refused whatever the file holds.
inline constexpr std::uint32_t kMaxFireQuadVertices = 65536;

struct FireQuadData {
  std::vector<QuadVertex> vertices;  // empty on failure
  std::string error;                 // empty on success; says what is wrong, not which file
  bool Ok() const { return error.empty(); }
};

FireQuadData ParseFireQuad(std::span<const std::uint8_t> bytes);

// Reads and parses the file; on failure the error starts with the path.
FireQuadData ReadFireQuadFile(const std::string& path);
