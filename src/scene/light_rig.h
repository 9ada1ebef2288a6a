// The scene's fixed lighting: a directional light A, a second light B with
// a direction and a position, and two spare vectors the shaders may read.
// Colours are RGBA 0..1, directions and positions in world units. The
// renderer owns one rig, made at start-up; nothing changes it afterwards.
// Every lit draw copies it, with the point lights and the camera position,
// into a LightingBuffer.
#pragma once

#include <glm/glm.hpp>

struct LightRig {
  glm::vec4 colorA{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec3 directionA{0.0f, 0.0f, 1.0f};
  glm::vec4 colorB{1.0f, 1.0f, 1.0f, 0.0f};
  glm::vec4 directionB{0.0f, -1.0f, 0.0f, 1.0f};
  glm::vec4 positionB{0.0f, 25.0f, 0.0f, 1.0f};
  glm::vec4 vectorB{0.0f};
  glm::vec4 vectorC{0.0f};
  glm::vec4 vectorD{0.0f};
};
