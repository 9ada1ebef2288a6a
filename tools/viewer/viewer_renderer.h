// Draws one mesh into a picture without a display: an off-screen window of
// the picture's size (SDL's offscreen video driver), the game's device
// context and shader programs, the mesh drawn into a scene target and
// carried onto the back buffer by the brightness pass at its neutral
// setting (tint 1), then read back.
//
// Shaders and textures are opened relative to the working directory (the
// game directory). One ViewerRenderer per process: it owns the window.
#pragma once

#include <memory>
#include <string>

#include "gfx/direct3d_context.h"
#include "gfx/render_texture.h"
#include "gfx/screen_quad.h"
#include "gfx/shader_set.h"
#include "platform/window.h"
#include "viewer_image.h"
#include "viewer_options.h"
#include "viewer_scene.h"

struct ViewerShot {
  ViewerProgram program = ViewerProgram::Static;
  float yaw = 0.5f, pitch = 0.3f;
  float hologramSeconds = 0.0f;  // how long the hologram has run
};

class ViewerRenderer {
 public:
  ViewerRenderer() = default;
  ~ViewerRenderer();
  ViewerRenderer(const ViewerRenderer&) = delete;
  ViewerRenderer& operator=(const ViewerRenderer&) = delete;

  // False with a reason when the window, the device or a program cannot be made.
  bool Initialize(int width, int height, std::string& error);
  void Shutdown();

  bool Render(const ViewerScene& scene, const ViewerShot& shot, ViewerImage& image, std::string& error);

 private:
  bool DrawModel(const ViewerScene& scene, const ViewerShot& shot);

  int width = 0, height = 0;
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<Direct3DContext> d3d;
  std::unique_ptr<ShaderSet> shaders;
  RenderTexture sceneTarget;
  ScreenQuad screenQuad;
  std::shared_ptr<gpu::ShaderResourceView> plainTexture;  // for meshes that name none
};
