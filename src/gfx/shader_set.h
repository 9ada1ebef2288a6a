// The ShaderSet: all sixteen shader programs and the sky cube texture,
// built once by the renderer after the scene models and shut down with it.
//
// Initialize compiles and creates the programs in their fixed order (the
// sky cube "NewSkyBox.dds" is loaded between ReflectionProgram and
// DepthProgram; without it the view stays null and the sky draws
// untextured), stopping at the first program that fails, then warms the
// drawing programs up: the software GL driver compiles a program's machine
// code at its first draw, 70-400 ms each, so every drawing program draws
// once into a small off-screen target with the frame's states and formats
// (the mesh programs a few times, their vertex buffer re-pointed as the
// frame does) and the first playing frame does not stall. The renderer
// warms them up again into a corner of the frame's own targets. The warm-up leaves the
// context as Direct3DContext::Initialize did (back buffer and depth bound,
// full viewport, depth test on, back faces culled, no blending).
//
// Shutdown releases every program and the texture; it is safe after a
// failed or partial Initialize and may be called twice.
#pragma once

#include <memory>

#include "gfx/direct3d_context.h"
#include "gfx/shader_program_lit.h"
#include "gfx/shader_program_unlit.h"

// The frame's own targets, for a warm-up that draws into a corner of them;
// not owned.
struct WarmUpTargets {
  gpu::RenderTargetView* sceneTarget;
  gpu::ShaderResourceView* sceneColor;
  gpu::DepthStencilView* depthView;
  gpu::ShaderResourceView* sceneDepth;
  gpu::RenderTargetView* outputTarget;
};

class ShaderSet {
 public:
  // Creates the programs and warms them up; false when a program fails.
  bool Initialize(Direct3DContext* d3d);
  void Shutdown();

  // The two halves of Initialize, apart for measuring them.
  bool CreatePrograms(gpu::Device* device);
  // Draws each drawing program once off-screen; false when its targets or
  // meshes cannot be created (nothing is drawn then).
  bool WarmUp(Direct3DContext& d3d, const WarmUpTargets* into = nullptr);

  ShaderProgram& Program(ShaderProgramId id);

  ShaderProgram basicProgram{ShaderProgramId::Basic};
  StaticProgram staticProgram;
  TexturedProgram skyboxProgram{ShaderProgramId::Skybox};
  DebugLineProgram debugLineProgram;
  TexturedProgram particleProgram{ShaderProgramId::Particle};
  CelProgram celProgram;
  TexturedProgram textureProgram{ShaderProgramId::Texture};
  ShaderProgram reflectionProgram{ShaderProgramId::Reflection};
  std::shared_ptr<gpu::ShaderResourceView> skyTexture;
  ShaderProgram outlineProgram{ShaderProgramId::Outline};
  ShaderProgram depthProgram{ShaderProgramId::Depth};
  ShaderProgram shadowProgram{ShaderProgramId::Shadow};
  FireProgram fireProgram;
  PostProcessProgram postProcessProgram;
  HologramProgram hologramProgram;
  StaticProgram staticOpaqueProgram{ShaderProgramId::StaticOpaque};
  CelProgram celOpaqueProgram{ShaderProgramId::CelOpaque};
};
