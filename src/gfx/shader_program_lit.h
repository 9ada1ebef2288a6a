// The lit model programs: StaticProgram (unskinned models), CelProgram
// (skinned models, with the enemies' state flags) and HologramProgram (the
// decoy, animated over time).
//
// The caller passes the scene's lighting as a LightingBuffer holding the
// light rig, the two point lights and the camera position; the program
// writes shadeMode (and, on the cel path, the emphasis in vectorD.w and
// the opacity in vectorC.w) itself. Joint matrices are the pose's palette, uploaded as stored; the
// buffer holds 50, so a longer palette is cut to its first 50 and slots
// past the end of a shorter one hold identity (a pose with no joints draws
// the mesh in its bind pose). Every SetParameters and Render returns false,
// without drawing, when a constant buffer cannot be mapped.
#pragma once

#include <span>

#include "gfx/shader_constants.h"
#include "gfx/shader_program.h"

// The four state flags of an enemy's draw, all false for everything else,
// and how opaque the model is drawn (below 1 it blends over what is behind).
struct DrawFlags {
  bool hitFlash = false;
  bool bombRobot = false;
  bool frozen = false;
  bool lowHealth = false;
  float opacity = 1.0f;
};

class StaticProgram : public ShaderProgram {
 public:
  explicit StaticProgram(ShaderProgramId programId = ShaderProgramId::Static) : ShaderProgram(programId) {}
  bool SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                     const glm::mat4& projection, gpu::ShaderResourceView* modelTexture,
                     const LightingBuffer& lighting);
  bool Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world, const glm::mat4& view,
              const glm::mat4& projection, gpu::ShaderResourceView* modelTexture, const LightingBuffer& lighting);
};

// Fills SkinnedMatrixBuffer (constant buffer 0) for the two skinned programs.
class SkinnedProgram : public ShaderProgram {
 protected:
  using ShaderProgram::ShaderProgram;
  bool FillSkinnedMatrices(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                           const glm::mat4& projection, std::span<const glm::mat4> joints);
};

class CelProgram : public SkinnedProgram {
 public:
  explicit CelProgram(ShaderProgramId programId = ShaderProgramId::Cel) : SkinnedProgram(programId) {}
  // secondTexture is the overlay the frozen look samples (t1).
  bool SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                     const glm::mat4& projection, gpu::ShaderResourceView* modelTexture,
                     gpu::ShaderResourceView* secondTexture, const LightingBuffer& lighting,
                     std::span<const glm::mat4> joints, DrawFlags flags);
  bool Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world, const glm::mat4& view,
              const glm::mat4& projection, gpu::ShaderResourceView* modelTexture,
              gpu::ShaderResourceView* secondTexture, const LightingBuffer& lighting,
              std::span<const glm::mat4> joints, DrawFlags flags);
};

class HologramProgram : public SkinnedProgram {
 public:
  HologramProgram() : SkinnedProgram(ShaderProgramId::Hologram) {}
  // elapsedSeconds (the frame time) is added to hologramTime first.
  bool SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                     const glm::mat4& projection, gpu::ShaderResourceView* modelTexture,
                     const LightingBuffer& lighting, std::span<const glm::mat4> joints, float elapsedSeconds);
  bool Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world, const glm::mat4& view,
              const glm::mat4& projection, gpu::ShaderResourceView* modelTexture, const LightingBuffer& lighting,
              std::span<const glm::mat4> joints, float elapsedSeconds);

  // Seconds the decoy has been drawn for; only the draws move it.
  float hologramTime = 0.0f;
};
