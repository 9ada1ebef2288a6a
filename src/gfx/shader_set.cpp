/*
 * Creates, looks up and releases the whole set of shader programs together with the sky texture.
 * Initialize builds the programs in the table's creation order and then warms them up; Shutdown
 * visits them all, created or not. Both reach the member objects through Program.
 */
#include "gfx/shader_set.h"

#include "platform/texture_loader.h"

namespace {
constexpr const char* kSkyTextureFile = "NewSkyBox.dds";
}

bool ShaderSet::Initialize(Direct3DContext* d3d) {
  if (!CreatePrograms(d3d->GetDevice())) return false;
  // Only a slower first frame is at stake, so a failed warm-up is not one of start-up.
  WarmUp(*d3d);
  return true;
}

bool ShaderSet::CreatePrograms(gpu::Device* device) {
  // One compiler serves all the programs and is gone once they are created.
  platform::ShaderCompiler compiler;
  for (ShaderProgramId id : ShaderProgramCreationOrder()) {
    // The outcome of this load does not affect the return value; only a program can fail the
    // start-up.
    if (id == ShaderProgramId::Depth) gpu::CreateDDSTextureFromFile(*device, kSkyTextureFile, skyTexture);
    if (!Program(id).Initialize(device, compiler)) return false;
  }
  return true;
}

void ShaderSet::Shutdown() {
  for (const ShaderProgramSource& source : ShaderProgramSources()) Program(source.id).Shutdown();
  skyTexture.reset();
  // A later Initialize then starts the hologram animation from zero again.
  hologramProgram.hologramTime = 0.0f;
}

ShaderProgram& ShaderSet::Program(ShaderProgramId id) {
  switch (id) {
    case ShaderProgramId::Basic: return basicProgram;
    case ShaderProgramId::Static: return staticProgram;
    case ShaderProgramId::Skybox: return skyboxProgram;
    case ShaderProgramId::DebugLine: return debugLineProgram;
    case ShaderProgramId::Particle: return particleProgram;
    case ShaderProgramId::Cel: return celProgram;
    case ShaderProgramId::Texture: return textureProgram;
    case ShaderProgramId::Reflection: return reflectionProgram;
    case ShaderProgramId::Outline: return outlineProgram;
    case ShaderProgramId::Depth: return depthProgram;
    case ShaderProgramId::Shadow: return shadowProgram;
    case ShaderProgramId::Fire: return fireProgram;
    case ShaderProgramId::PostProcess: return postProcessProgram;
    case ShaderProgramId::Hologram: return hologramProgram;
    case ShaderProgramId::StaticOpaque: return staticOpaqueProgram;
    case ShaderProgramId::CelOpaque: return celOpaqueProgram;
  }
  // Reached only by a value outside the enum, since every enumerator returns above.
  return basicProgram;
}
