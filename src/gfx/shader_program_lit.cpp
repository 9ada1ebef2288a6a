/*
 * Uploads the per-draw constants of the lit models and issues their indexed draws. Each Render
 * passes its arguments to its own SetParameters, which fills constant buffer 0 with matrices,
 * binds the textures and fills buffer 1 with lighting; DrawIndexed runs only if all of that
 * succeeded. The skinned programs share one matrix upload that also carries the joint palette. The
 * hologram clock is the only state kept here between draws.
 */
#include "gfx/shader_program_lit.h"

#include <algorithm>

namespace {

// This is the position in the table row's buffer list, not a shader register: the static, skinned
// and hologram lists all put their pixel buffer second.
constexpr std::size_t kLightingIndex = 1;  // pixel slot 0, after the matrices

// Takes the lighting by value, so the caller's copy can serve many draws without picking up one
// draw's shadeMode.
LightingBuffer WithShading(LightingBuffer lighting, float shadeMode) {
  lighting.shadeMode = shadeMode;
  return lighting;
}

}  // namespace

bool StaticProgram::SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                                  const glm::mat4& projection, gpu::ShaderResourceView* modelTexture,
                                  const LightingBuffer& lighting) {
  if (!FillMatrices(context, world, view, projection)) return false;
  context->PSSetShaderResources(0, modelTexture);
  return Fill(context, kLightingIndex, WithShading(lighting, static_cast<float>(ShadeMode::Normal)));
}

bool StaticProgram::Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world,
                           const glm::mat4& view, const glm::mat4& projection, gpu::ShaderResourceView* modelTexture,
                           const LightingBuffer& lighting) {
  if (!SetParameters(context, world, view, projection, modelTexture, lighting)) return false;
  DrawIndexed(context, indexCount);
  return true;
}

bool SkinnedProgram::FillSkinnedMatrices(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                                         const glm::mat4& projection, std::span<const glm::mat4> joints) {
  // The discard map gives no usable old contents, so all three matrices and every joint slot are
  // written below.
  SkinnedMatrixBuffer* matrices = Map<SkinnedMatrixBuffer>(context, 0);
  if (!matrices) return false;
  matrices->world = xm::Transpose(world);
  matrices->view = xm::Transpose(view);
  matrices->projection = xm::Transpose(projection);
  // A palette of 60 gives count 50 and drops the last ten; one of 20 gives count 20 and leaves
  // slots 20 to 49 to the fill below.
  const std::size_t count = std::min<std::size_t>(joints.size(), kMaxSkinningJoints);
  // Joints are copied without the transpose the three matrices above get, so they must arrive in
  // the layout the shader reads.
  std::copy_n(joints.begin(), count, matrices->joints);
  std::fill(matrices->joints + count, std::end(matrices->joints), xm::Identity());
  UnmapAndBind(context, 0);
  return true;
}

bool CelProgram::SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                               const glm::mat4& projection, gpu::ShaderResourceView* modelTexture,
                               gpu::ShaderResourceView* secondTexture, const LightingBuffer& lighting,
                               std::span<const glm::mat4> joints, DrawFlags flags) {
  if (!FillSkinnedMatrices(context, world, view, projection, joints)) return false;
  context->PSSetShaderResources(0, modelTexture);
  context->PSSetShaderResources(1, secondTexture);
  // Three flags fold into the single shadeMode number, while lowHealth travels in its own
  // component and so can accompany any of them.
  LightingBuffer shaded = WithShading(lighting, ShadeModeValue(flags.hitFlash, flags.bombRobot, flags.frozen));
  // Both w components are overwritten in the local copy, so whatever the caller stored there never
  // reaches the shader.
  shaded.vectorD.w = EmphasisValue(flags.lowHealth);
  shaded.vectorC.w = flags.opacity;
  return Fill(context, kLightingIndex, shaded);
}

bool CelProgram::Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world,
                        const glm::mat4& view, const glm::mat4& projection, gpu::ShaderResourceView* modelTexture,
                        gpu::ShaderResourceView* secondTexture, const LightingBuffer& lighting,
                        std::span<const glm::mat4> joints, DrawFlags flags) {
  if (!SetParameters(context, world, view, projection, modelTexture, secondTexture, lighting, joints, flags))
    return false;
  DrawIndexed(context, indexCount);
  return true;
}

bool HologramProgram::SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                                    const glm::mat4& projection, gpu::ShaderResourceView* modelTexture,
                                    const LightingBuffer& lighting, std::span<const glm::mat4> joints,
                                    float elapsedSeconds) {
  // The clock moves before anything can fail, and once per call: two calls with 0.016 advance it
  // by 0.032, even if a map fails.
  hologramTime += elapsedSeconds;
  if (!FillSkinnedMatrices(context, world, view, projection, joints)) return false;
  context->PSSetShaderResources(0, modelTexture);
  // The lighting comes first in the buffer, followed by the time repeated in all four components
  // of a vector.
  const HologramBuffer hologram{WithShading(lighting, static_cast<float>(ShadeMode::Normal)),
                                glm::vec4(hologramTime)};
  return Fill(context, kLightingIndex, hologram);
}

bool HologramProgram::Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world,
                             const glm::mat4& view, const glm::mat4& projection,
                             gpu::ShaderResourceView* modelTexture, const LightingBuffer& lighting,
                             std::span<const glm::mat4> joints, float elapsedSeconds) {
  if (!SetParameters(context, world, view, projection, modelTexture, lighting, joints, elapsedSeconds))
    return false;
  DrawIndexed(context, indexCount);
  return true;
}
