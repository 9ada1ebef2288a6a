// The unlit programs: the three that draw with one texture (the sky, the
// particles, the menus' preview quad), the fire billboards, the full-screen
// brightness pass and the debug lines.
//
// Matrices are the game's row-vector matrices, transposed on upload. Every
// SetParameters and Render returns false, without drawing, when a constant
// buffer cannot be mapped. The caller binds the mesh first.
#pragma once

#include "gfx/shader_constants.h"
#include "gfx/shader_program.h"

// SkyboxProgram, ParticleProgram and TextureProgram: matrices and t0.
class TexturedProgram : public ShaderProgram {
 public:
  using ShaderProgram::ShaderProgram;
  bool SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                     const glm::mat4& projection, gpu::ShaderResourceView* texture);
  bool Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world, const glm::mat4& view,
              const glm::mat4& projection, gpu::ShaderResourceView* texture);
};

// What a fire draw animates with: the fire clock (frameTime) and the fixed
// scroll, scale and distortion values the frame passes to every fire.
struct FireParameters {
  float frameTime = 0.0f;
  glm::vec3 scrollSpeeds{0.0f};
  glm::vec3 scales{1.0f};
  glm::vec2 distortion1{0.0f}, distortion2{0.0f}, distortion3{0.0f};
  float distortionScale = 0.0f;
  float distortionBias = 0.0f;
};

class FireProgram : public ShaderProgram {
 public:
  FireProgram() : ShaderProgram(ShaderProgramId::Fire) {}
  bool SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                     const glm::mat4& projection, gpu::ShaderResourceView* fireTexture,
                     gpu::ShaderResourceView* noiseTexture, gpu::ShaderResourceView* alphaTexture,
                     const FireParameters& fire);
  bool Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world, const glm::mat4& view,
              const glm::mat4& projection, gpu::ShaderResourceView* fireTexture, gpu::ShaderResourceView* noiseTexture,
              gpu::ShaderResourceView* alphaTexture, const FireParameters& fire);
};

// The scene colour times the tint (b, b, b, 1); the depth is bound as t1.
class PostProcessProgram : public ShaderProgram {
 public:
  PostProcessProgram() : ShaderProgram(ShaderProgramId::PostProcess) {}
  bool SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                     const glm::mat4& projection, gpu::ShaderResourceView* sceneTexture,
                     gpu::ShaderResourceView* depthTexture, const glm::vec4& tint);
  bool Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world, const glm::mat4& view,
              const glm::mat4& projection, gpu::ShaderResourceView* sceneTexture,
              gpu::ShaderResourceView* depthTexture, const glm::vec4& tint);
};

// Lines from a non-indexed vertex buffer: SetParameters, then Draw of the
// collected vertex count.
class DebugLineProgram : public ShaderProgram {
 public:
  DebugLineProgram() : ShaderProgram(ShaderProgramId::DebugLine) {}
  bool SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                     const glm::mat4& projection);
  void Draw(gpu::DeviceContext* context, uint32_t vertexCount) { ShaderProgram::Draw(context, vertexCount); }
};
