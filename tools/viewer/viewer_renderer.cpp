/*
 * Draws a loaded scene in two passes and reads the result back into a ViewerImage. Initialize
 * builds the window, the device, the shader programs and the targets in that order, because each
 * stage uses earlier ones, and Render needs it to have succeeded. Render has DrawModel fill the
 * scene target, then runs the brightness pass into the back buffer, which is what gets read. The
 * camera and the lights are worked out afresh for each draw from the scene's bounds and the shot's
 * angles.
 */
#include "viewer_renderer.h"

#include "gfx/model.h"
#include "gfx/post_process.h"
#include "viewer_camera.h"

namespace {

constexpr float kNeutralBrightness = 0.25f;  // tint 0.5 + 2 x 0.25 = 1
constexpr float kBackground[4] = {0.16f, 0.17f, 0.2f, 1.0f};

bool Fail(std::string& error, const std::string& message) {
  error = message;
  return false;
}

std::shared_ptr<gpu::ShaderResourceView> WhiteTexture(gpu::Device& device) {
  const uint8_t white[4] = {255, 255, 255, 255};
  // A single RGBA8 texel, so its row is 4 bytes long. Immutable textures must get their contents
  // at creation.
  gpu::Texture2DDesc desc{1, 1, 1, 1, gpu::Format::R8G8B8A8_UNORM, 1, 0, gpu::Usage::Immutable,
                          gpu::BindShaderResource};
  auto texture = device.CreateTexture2D(desc, {{white, 4, 4}});
  if (!texture) return nullptr;
  return device.CreateShaderResourceView(texture, {gpu::Format::R8G8B8A8_UNORM, false, 0, 1});
}

// The game's light rig, with the key light coming over the camera's left
// shoulder so the side facing the camera is lit whatever the angle.
LightingBuffer ViewerLighting(const ViewerCamera& camera) {
  const glm::vec3 up(0, 1, 0);
  // Needs a direction that is not vertical, or the cross product has no length to normalise; the
  // pitch limit of 1.5 on the command line ensures that.
  const glm::vec3 right = glm::normalize(glm::cross(up, camera.direction));
  LightingBuffer lighting{};
  lighting.colorA = {1, 1, 1, 1};
  // This is the way the light travels: forward, to the right and down. Looking along +Z it is
  // (0.4, -0.5, 1) normalised, about (0.34, -0.42, 0.84).
  lighting.directionA = glm::normalize(camera.direction + 0.4f * right - 0.5f * up);
  lighting.pointA = {0, 3, 10, 5};
  lighting.pointB = {0, 3, -10, 5};
  lighting.colorB = {1, 1, 1, 0};
  lighting.directionB = {0, -1, 0, 1};
  lighting.positionB = {0, 25, 0, 1};
  lighting.cameraPosition = glm::vec4(camera.position, 1.0f);
  return lighting;
}

}  // namespace

ViewerRenderer::~ViewerRenderer() { Shutdown(); }

bool ViewerRenderer::Initialize(int pictureWidth, int pictureHeight, std::string& error) {
  width = pictureWidth;
  height = pictureHeight;
  window = platform::Window::Create("gearwrack-view", width, height);
  if (!window) return Fail(error, "cannot open an off-screen window");
  d3d = std::make_unique<Direct3DContext>();
  if (!d3d->Initialize(width, height, *window, 10000.0f, 0.001f))
    return Fail(error, "cannot create the GPU device");
  shaders = std::make_unique<ShaderSet>();
  if (!shaders->Initialize(d3d.get()))
    return Fail(error, "cannot build the shader programs from shaders/ (see ShaderErrors.txt if written)");
  plainTexture = WhiteTexture(*d3d->GetDevice());
  if (!plainTexture || !sceneTarget.Initialize(d3d->GetDevice(), width, height) ||
      !screenQuad.Initialize(d3d->GetDevice(), width, height, width, height))
    return Fail(error, "cannot create the off-screen targets");
  return true;
}

// Releases in the reverse order of Initialize, so that GPU objects go before their device and the
// device before its window. The destructor also comes here after an Initialize that stopped
// partway, hence the null tests.
void ViewerRenderer::Shutdown() {
  screenQuad.Shutdown();
  sceneTarget.Shutdown();
  plainTexture.reset();
  if (shaders) shaders->Shutdown();
  shaders.reset();
  if (d3d) d3d->Shutdown();
  d3d.reset();
  window.reset();
}

bool ViewerRenderer::DrawModel(const ViewerScene& scene, const ViewerShot& shot) {
  gpu::DeviceContext* context = d3d->GetDeviceContext();
  // Loaded from the file again for each draw and kept only for this call; the scene supplies the
  // path, the bounds and the palette, while its own mesh data is not drawn from.
  Model model;
  if (!model.Load(scene.meshPath, d3d->GetDevice())) return false;
  model.Bind(context);
  gpu::ShaderResourceView* texture = model.GetTexture(0) ? model.GetTexture(0) : plainTexture.get();
  const ViewerCamera camera = FrameBounds(scene.bounds, shot.yaw, shot.pitch, width, height);
  const LightingBuffer lighting = ViewerLighting(camera);
  // The bounds were measured in these same coordinates, so any other world matrix would shift the
  // mesh out of the camera's frame.
  const xm::mat4 world = xm::Identity();
  const uint32_t indexCount = model.GetIndexCount();
  switch (shot.program) {
    case ViewerProgram::Static:
      // Takes no palette, which is why static scenes are loaded with skinned set to false.
      return shaders->staticProgram.Render(context, indexCount, world, camera.view, camera.projection, texture,
                                           lighting);
    case ViewerProgram::Cel:
      return shaders->celProgram.Render(context, indexCount, world, camera.view, camera.projection, texture,
                                        plainTexture.get(), lighting, scene.palette, DrawFlags{});
    case ViewerProgram::Hologram:
      // Reset before each hologram draw, so that no time left by an earlier one carries over.
      shaders->hologramProgram.hologramTime = 0.0f;
      return shaders->hologramProgram.Render(context, indexCount, world, camera.view, camera.projection, texture,
                                             lighting, scene.palette, shot.hologramSeconds);
  }
  // Reached only by a value outside the enum, as each case returns.
  return false;
}

bool ViewerRenderer::Render(const ViewerScene& scene, const ViewerShot& shot, ViewerImage& image,
                            std::string& error) {
  if (!d3d) return Fail(error, "the renderer is not initialised");
  gpu::DeviceContext* context = d3d->GetDeviceContext();
  // The scene target borrows the window's depth buffer, so the two must be the same size;
  // Initialize gives both the same width and height.
  sceneTarget.SetRenderTarget(context, d3d->depthStencilView.get());
  sceneTarget.ClearRenderTarget(context, d3d->depthStencilView.get(), kBackground[0], kBackground[1], kBackground[2],
                                kBackground[3]);
  d3d->EnableDepthTest();
  d3d->SetBlendAlpha();
  if (!DrawModel(scene, shot)) return Fail(error, scene.meshPath + ": the mesh could not be put on the GPU or drawn");
  // The pass leaves the top row to what the back buffer held.
  d3d->BeginScene(kBackground[0], kBackground[1], kBackground[2], kBackground[3]);
  if (!ApplyPostProcessing(*d3d, shaders->postProcessProgram, screenQuad, sceneTarget, width, height,
                           kNeutralBrightness))
    return Fail(error, "the brightness pass could not be drawn");
  // Set together with the pixels, because users of the image index rgba by its width and height.
  image.width = width;
  image.height = height;
  image.rgba = d3d->swapChain->ReadBackBuffer();
  return true;
}
