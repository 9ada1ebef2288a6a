/*
 * Uploads constants and binds textures for the programs that use no lighting buffer. Each
 * SetParameters sends the matrices to buffer 0 first, then adds what its program needs: a texture,
 * the fire's animation values, or a tint. The Render methods draw only after their SetParameters
 * returns true, while debug lines have no Render here and are drawn by a separate call.
 */
#include "gfx/shader_program_unlit.h"

bool TexturedProgram::SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                                    const glm::mat4& projection, gpu::ShaderResourceView* texture) {
  // Failing here leaves the previously bound texture in place, since nothing has been bound yet.
  if (!FillMatrices(context, world, view, projection)) return false;
  context->PSSetShaderResources(0, texture);
  return true;
}

bool TexturedProgram::Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world,
                             const glm::mat4& view, const glm::mat4& projection, gpu::ShaderResourceView* texture) {
  if (!SetParameters(context, world, view, projection, texture)) return false;
  DrawIndexed(context, indexCount);
  return true;
}

bool FireProgram::SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                                const glm::mat4& projection, gpu::ShaderResourceView* fireTexture,
                                gpu::ShaderResourceView* noiseTexture, gpu::ShaderResourceView* alphaTexture,
                                const FireParameters& fire) {
  if (!FillMatrices(context, world, view, projection)) return false;
  // Index 1 is the second entry of the fire row's buffer list, which the table places at vertex
  // slot 1. If this map fails, the matrices are already bound but no texture has changed.
  if (!Fill(context, 1, NoiseBuffer{fire.frameTime, fire.scrollSpeeds, fire.scales, 0.0f})) return false;
  // The order t0, t1, t2 is fixed by the pixel shader's registers and accounts for the three
  // texture slots in the fire row.
  context->PSSetShaderResources(0, fireTexture);
  context->PSSetShaderResources(1, noiseTexture);
  context->PSSetShaderResources(2, alphaTexture);
  // Index 2 is the third buffer of the row, bound at pixel slot 0: indices count through the list
  // across both stages, whereas slots are numbered per stage.
  return Fill(context, 2,
              DistortionBuffer{fire.distortion1, fire.distortion2, fire.distortion3, fire.distortionScale,
                               fire.distortionBias});
}

bool FireProgram::Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world,
                         const glm::mat4& view, const glm::mat4& projection, gpu::ShaderResourceView* fireTexture,
                         gpu::ShaderResourceView* noiseTexture, gpu::ShaderResourceView* alphaTexture,
                         const FireParameters& fire) {
  if (!SetParameters(context, world, view, projection, fireTexture, noiseTexture, alphaTexture, fire)) return false;
  DrawIndexed(context, indexCount);
  return true;
}

bool PostProcessProgram::SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                                       const glm::mat4& projection, gpu::ShaderResourceView* sceneTexture,
                                       gpu::ShaderResourceView* depthTexture, const glm::vec4& tint) {
  if (!FillMatrices(context, world, view, projection)) return false;
  context->PSSetShaderResources(0, sceneTexture);
  context->PSSetShaderResources(1, depthTexture);
  // The tint is buffer 1 in the list but sits at pixel slot 0, because the matrices occupy a
  // vertex slot.
  return Fill(context, 1, TintBuffer{tint});
}

bool PostProcessProgram::Render(gpu::DeviceContext* context, uint32_t indexCount, const glm::mat4& world,
                                const glm::mat4& view, const glm::mat4& projection,
                                gpu::ShaderResourceView* sceneTexture, gpu::ShaderResourceView* depthTexture,
                                const glm::vec4& tint) {
  if (!SetParameters(context, world, view, projection, sceneTexture, depthTexture, tint)) return false;
  DrawIndexed(context, indexCount);
  return true;
}

bool DebugLineProgram::SetParameters(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                                     const glm::mat4& projection) {
  // The matrices are all this program needs; its table row has no samplers and no texture slots.
  return FillMatrices(context, world, view, projection);
}
