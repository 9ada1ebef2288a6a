// The constant buffers of the shader programs as C++ structs, byte for
// byte the layout the HLSL files declare (the static_asserts pin every
// offset; the shader-source tests compare them with the compiled shaders).
//
// Matrices are glm::mat4 holding the game's row-vector matrices; world,
// view, projection (and every other camera or light matrix) are written
// transposed, joint matrices exactly as stored. Units: world distances,
// seconds for hologramTime and the fire clock value in frameTime.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>

inline constexpr int kMaxSkinningJoints = 50;

// 192 bytes, vertex slot 0.
struct MatrixBuffer {
  glm::mat4 world;
  glm::mat4 view;
  glm::mat4 projection;
};

// 3392 bytes, vertex slot 0.
struct SkinnedMatrixBuffer {
  glm::mat4 world;
  glm::mat4 view;
  glm::mat4 projection;
  glm::mat4 joints[kMaxSkinningJoints];
};

// What the cel pixel shader shows, in LightingBuffer::shadeMode.
enum class ShadeMode { Normal = 0, HitFlash = 1, BombGlow = 2, Frozen = 3 };

// Frozen wins; a hit flash glows hot on a bomb robot and white on any other.
constexpr float ShadeModeValue(bool hitFlash, bool bombRobot, bool frozen) {
  if (frozen) return static_cast<float>(ShadeMode::Frozen);
  if (hitFlash) return static_cast<float>(bombRobot ? ShadeMode::BombGlow : ShadeMode::HitFlash);
  return static_cast<float>(ShadeMode::Normal);
}

// The cel shader's low-health emphasis, stored in vectorD.w.
constexpr float EmphasisValue(bool lowHealth) { return lowHealth ? 2.0f : 1.0f; }

// 208 bytes, pixel slot 0. Point lights: xyz position, w radius.
struct LightingBuffer {
  glm::vec4 colorA;
  glm::vec3 directionA;
  float shadeMode;
  glm::vec4 pointA;
  glm::vec4 pointB;
  glm::vec4 pointColorA;
  glm::vec4 pointColorB;
  glm::vec4 colorB;
  glm::vec4 directionB;
  glm::vec4 positionB;
  glm::vec4 vectorB;
  glm::vec4 cameraPosition;
  glm::vec4 vectorC;
  glm::vec4 vectorD;  // w: emphasis on the skinned path
};

// 224 bytes, pixel slot 0.
struct HologramBuffer {
  LightingBuffer lighting;  // shadeMode 0, vectorD as the light rig has it
  glm::vec4 hologramTime;   // the same value in all four floats
};

// 32 bytes, vertex slot 1 of the fire program.
struct NoiseBuffer {
  float frameTime;
  glm::vec3 scrollSpeeds;
  glm::vec3 scales;
  float padding;
};

// 32 bytes, pixel slot 0 of the fire program.
struct DistortionBuffer {
  glm::vec2 distortion1;
  glm::vec2 distortion2;
  glm::vec2 distortion3;
  float distortionScale;
  float distortionBias;
};

// 16 bytes, pixel slot 0 of the post-processing program: (b, b, b, 1).
struct TintBuffer {
  glm::vec4 tint;
};

// The buffers of the programs nothing draws with; created at these sizes.
struct ReflectionBuffer {  // 64 bytes, vertex slot 1
  glm::mat4 reflection;
};
struct ShadowMatrixBuffer {  // 320 bytes, vertex slot 0
  glm::mat4 world;
  glm::mat4 view;
  glm::mat4 projection;
  glm::mat4 lightView;
  glm::mat4 lightProjection;
};
struct ShadowLightBuffer {  // 48 bytes, pixel slot 0
  glm::vec4 ambientColor;
  glm::vec4 diffuseColor;
  glm::vec3 lightPosition;
  float padding;
};

static_assert(sizeof(glm::mat4) == 64 && sizeof(glm::vec4) == 16 && sizeof(glm::vec3) == 12);

static_assert(sizeof(MatrixBuffer) == 192);
static_assert(offsetof(MatrixBuffer, view) == 64);
static_assert(offsetof(MatrixBuffer, projection) == 128);

static_assert(sizeof(SkinnedMatrixBuffer) == 3392);
static_assert(offsetof(SkinnedMatrixBuffer, view) == 64);
static_assert(offsetof(SkinnedMatrixBuffer, projection) == 128);
static_assert(offsetof(SkinnedMatrixBuffer, joints) == 192);

static_assert(sizeof(LightingBuffer) == 208);
static_assert(offsetof(LightingBuffer, directionA) == 16);
static_assert(offsetof(LightingBuffer, shadeMode) == 28);
static_assert(offsetof(LightingBuffer, pointA) == 32);
static_assert(offsetof(LightingBuffer, pointB) == 48);
static_assert(offsetof(LightingBuffer, pointColorA) == 64);
static_assert(offsetof(LightingBuffer, pointColorB) == 80);
static_assert(offsetof(LightingBuffer, colorB) == 96);
static_assert(offsetof(LightingBuffer, directionB) == 112);
static_assert(offsetof(LightingBuffer, positionB) == 128);
static_assert(offsetof(LightingBuffer, vectorB) == 144);
static_assert(offsetof(LightingBuffer, cameraPosition) == 160);
static_assert(offsetof(LightingBuffer, vectorC) == 176);
static_assert(offsetof(LightingBuffer, vectorD) == 192);
static_assert(offsetof(LightingBuffer, vectorD) + 3 * sizeof(float) == 204);  // emphasis

static_assert(sizeof(HologramBuffer) == 224);
static_assert(offsetof(HologramBuffer, hologramTime) == 208);

static_assert(sizeof(NoiseBuffer) == 32);
static_assert(offsetof(NoiseBuffer, scrollSpeeds) == 4);
static_assert(offsetof(NoiseBuffer, scales) == 16);
static_assert(offsetof(NoiseBuffer, padding) == 28);

static_assert(sizeof(DistortionBuffer) == 32);
static_assert(offsetof(DistortionBuffer, distortion2) == 8);
static_assert(offsetof(DistortionBuffer, distortion3) == 16);
static_assert(offsetof(DistortionBuffer, distortionScale) == 24);
static_assert(offsetof(DistortionBuffer, distortionBias) == 28);

static_assert(sizeof(TintBuffer) == 16);
static_assert(sizeof(ReflectionBuffer) == 64);
static_assert(sizeof(ShadowMatrixBuffer) == 320);
static_assert(sizeof(ShadowLightBuffer) == 48);
static_assert(offsetof(ShadowLightBuffer, lightPosition) == 32);
