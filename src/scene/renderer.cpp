/*
 * Builds, owns and releases what the renderer draws with: the device context, programs, cameras,
 * lights, meshes, offscreen targets and overlay states. Initialize makes the context first,
 * because the later steps take their device from it, and sets the initialized flag from its last
 * step; the menu and preview methods do nothing while that flag is false. Shutdown releases
 * everything and also runs from the destructor. SceneLighting gathers the rig, the point lights
 * and the camera position for lit draws.
 */
#include "scene/renderer.h"

#include <cstdio>
#include <string>

#include "gfx/preview_window.h"
#include "platform/texture_loader.h"
#include "ui/ui_manager.h"
#include "ui/ui_pass.h"

namespace {

constexpr float kScreenDepth = 10000.0f, kScreenNear = 0.001f;
constexpr int kPreviewQuadWidth = 700, kPreviewQuadHeight = 500;
constexpr int kScreenQuadSize = 1000;

// A plain object showing one mesh; a mesh that fails to load draws nothing.
std::unique_ptr<GameObject> MeshObject(const std::string& path, gpu::Device* device) {
  auto object = std::make_unique<GameObject>();
  object->LoadModel(path, device);
  return object;
}

// The mesh with its idle clip (slot 0, current) and its melee clip (slot 1).
std::unique_ptr<GameObject> AnimatedObject(const std::string& mesh, const std::string& idleClip,
                                           const std::string& meleeClip, gpu::Device* device) {
  auto object = MeshObject(mesh, device);
  object->AddClip(idleClip, 0);
  object->AddClip(meleeClip, 1);
  // A plain pointer into clips, which keeps ownership. Slot 0 must be the idle clip, because
  // ReturnToIdleClip goes back to that slot.
  object->currentClip = object->clips[0].get();
  return object;
}

// Returns null on failure, which CreateOverlay turns into a failed start.
std::unique_ptr<SpriteFont> LoadFont(gpu::Device& device, const std::string& path) {
  std::string error;
  std::unique_ptr<SpriteFont> font = SpriteFont::Load(device, path, &error);
  if (!font) std::fprintf(stderr, "%s\n", error.c_str());  // the reason names the file
  return font;
}

bool LoadTexture(gpu::Device& device, const std::string& path, std::shared_ptr<gpu::ShaderResourceView>& view) {
  std::string error;
  if (gpu::CreateDDSTextureFromFile(device, path, view, &error)) return true;
  std::fprintf(stderr, "%s\n", error.c_str());  // the reason names the file
  return false;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() { Shutdown(); }

// Stops at the first step that reports failure and leaves what was already made for Shutdown to
// release. On a repeated call the steps behind a null test keep their objects, such as the context
// and the cameras, while the scene meshes, the programs and the light rig are replaced.
bool Renderer::Initialize(int width, int height, platform::Window& window, InputState* input) {
  baseWorld = xm::Identity();
  screenWidth = width;
  screenHeight = height;
  if (!d3d) {
    d3d = std::make_unique<Direct3DContext>();
    if (!d3d->Initialize(width, height, window, kScreenDepth, kScreenNear)) return false;
  }
  gpu::Device* device = d3d->GetDevice();
  ground = MeshObject("Assets/NewGround.mesh", device);
  sky = MeshObject("Assets/SkyBox.mesh", device);
  escapePods = MeshObject("Assets/EscapePods.mesh", device);
  background = MeshObject("Assets/NewBackGround.mesh", device);

  shaders = std::make_unique<ShaderSet>();
  if (!shaders->Initialize(d3d.get())) return false;

  if (!playerCamera) playerCamera = std::make_unique<Camera>();
  if (!freeCamera) freeCamera = std::make_unique<FreeCamera>();
  lightRig = std::make_unique<LightRig>();
  pointA = {0.0f, 3.0f, 10.0f, 5.0f};
  pointB = {0.0f, 3.0f, -10.0f, 5.0f};
  // Both point lights start with zero colour. SceneLighting reads them afresh on each call, so a
  // colour set later reaches the next draw that asks for lighting.
  pointColorA = pointColorB = glm::vec4(0.0f);
  frustum = std::make_unique<Frustum>();

  if (!CreateOverlay(width, height, input)) return false;
  debugLines.Initialize(device);
  if (!CreateOverlayStates()) return false;

  if (!previewTarget.Initialize(device, width, height)) return false;
  if (!previewQuad.Initialize(device, width, height, kPreviewQuadWidth, kPreviewQuadHeight)) return false;
  CreatePreviewObjects(device);
  if (!rainEmitter.Initialize(device, {0.0f, 20.0f, 0.0f}, {0.0f, -0.6f, 0.0f}, {150.0f, 0.0f, 150.0f}, 100.0f,
                              {0.0f, 1.0f, 1.0f}, 250.0f, 0.2f))
    return false;
  if (!sceneTarget.Initialize(device, width, height)) return false;
  screenQuad.Initialize(device, width, height, kScreenQuadSize, kScreenQuadSize);
  // The textures are the last step, so the flag turns true only once every tested step before it
  // has succeeded.
  initialized = LoadWebTextures(device);
  return initialized;
}

// Needs the context to be ready, since the UI manager, the sprite batch and the fonts are all
// built on its device.
bool Renderer::CreateOverlay(int width, int height, InputState* input) {
  if (!uiManager) {
    uiManager = std::make_unique<UIManager>();
    if (!uiManager->Initialize(input, d3d->GetDevice(), d3d->GetDeviceContext(), width, height)) return false;
  }
  if (!spriteBatch) {
    spriteBatch = std::make_unique<SpriteBatch>(*d3d->GetDevice(), *d3d->GetDeviceContext());
    std::string error;
    if (!spriteBatch->Initialize(&error)) {
      std::fprintf(stderr, "sprite batch: %s\n", error.c_str());
      return false;
    }
  }
  if (!arialFont) arialFont = LoadFont(*d3d->GetDevice(), "DrawingStuff/Arial.spritefont");
  if (!comicSansFont) comicSansFont = LoadFont(*d3d->GetDevice(), "DrawingStuff/ComicSans.spritefont");
  // Tested only after both loads were tried, so if both files are bad one run reports both.
  return arialFont && comicSansFont;
}

// The descriptions come from the UI pass and preview window code, so a change to how those blend
// belongs there. DrawOverlay uses three of these states and RenderPreview the fourth.
bool Renderer::CreateOverlayStates() {
  overlayRasterizer = d3d->GetDevice()->CreateRasterizerState(UIPassRasterizerDesc());
  if (!overlayRasterizer) return false;
  overlayBlendState = d3d->GetDevice()->CreateBlendState(UIPassBlendDesc());
  if (!overlayBlendState) return false;
  overlayDepthState = d3d->GetDevice()->CreateDepthStencilState(UIPassDepthDesc());
  previewBlendState = d3d->GetDevice()->CreateBlendState(PreviewWindowBlendDesc());
  return overlayDepthState && previewBlendState;
}

void Renderer::CreatePreviewObjects(gpu::Device* device) {
  // This object is the arms and smgPreview the gun they hold. Both put idle in slot 0 and melee in
  // slot 1, so a slot number means the same for either.
  pistolPreview =
      AnimatedObject("Assets/Pistol_Idle.mesh", "Assets/SMG_Idle.anim", "Assets/Cyborg_Melee_SubMGun.anim", device);
  pistolPreview->body->position = glm::vec3(0.0f);
  smgPreview =
      AnimatedObject("Assets/SubMGunIdle.mesh", "Assets/SubMGunIdle.anim", "Assets/SubMGunMelee.anim", device);
  // Both objects have just been given their idle clips, so preview 0 finds nothing to reset.
  // Preview 4 finds the flag clear, resets once and sets it; going back to 0 or 7 then resets once
  // more and clears it.
  previewClipReset = false;
  glockPreview = MeshObject("Assets/Glock-18.mesh", device);
  m4Preview = MeshObject("Assets/M4.mesh", device);
  mp5Preview = MeshObject("Assets/MP5.mesh", device);
  healthPickupPreview = MeshObject("Assets/HealthPickup.mesh", device);
  ammoPickupPreview = MeshObject("Assets/AmmoPickup.mesh", device);
}

// The second load is skipped when the first fails, and either failure makes Initialize return
// false.
bool Renderer::LoadWebTextures(gpu::Device* device) {
  return LoadTexture(*device, "Assets/Webbed.dds", webbedTexture) &&
         LoadTexture(*device, "Assets/BetterWeb.dds", webOverlayTexture);
}

// The context goes first, then the lighting and the programs, then the
// scene models and everything else; the GPU objects that outlive the
// context keep the GL context alive until they are released.
void Renderer::Shutdown() {
  // Cleared before anything is released, so a later RenderMenus, RenderPreview or AdvancePreviews
  // returns at once instead of following a null pointer.
  initialized = false;
  if (d3d) d3d->Shutdown();
  d3d.reset();
  lightRig.reset();
  if (shaders) shaders->Shutdown();
  shaders.reset();
  for (std::unique_ptr<GameObject>* object : {&ground, &sky, &escapePods, &background, &pistolPreview, &smgPreview,
                                              &glockPreview, &m4Preview, &mp5Preview, &healthPickupPreview,
                                              &ammoPickupPreview}) {
    // An object is null here if Initialize stopped before making it, or on a second Shutdown. The
    // list holds the members' addresses so that reset acts on the members themselves; a new mesh
    // member must be added to it to get its Release call.
    if (*object) (*object)->Release();
    object->reset();
  }
  playerCamera.reset();
  freeCamera.reset();
  frustum.reset();
  debugLines.Shutdown();
  rainEmitter.Shutdown();
  previewTarget.Shutdown();
  sceneTarget.Shutdown();
  previewQuad.Shutdown();
  screenQuad.Shutdown();
  webbedTexture.reset();
  webOverlayTexture.reset();
  overlayBlendState.reset();
  previewBlendState.reset();
  overlayDepthState.reset();
  overlayRasterizer.reset();
  spriteBatch.reset();
  arialFont.reset();
  comicSansFont.reset();
  if (uiManager) uiManager->Shutdown();
  uiManager.reset();
}

// Returns a separate copy, with any field not set below left at zero. The rig must exist, so call
// this only between Initialize and Shutdown.
LightingBuffer Renderer::SceneLighting() const {
  LightingBuffer lighting{};
  lighting.colorA = lightRig->colorA;
  lighting.directionA = lightRig->directionA;
  lighting.pointA = pointA;
  lighting.pointB = pointB;
  lighting.pointColorA = pointColorA;
  lighting.pointColorB = pointColorB;
  lighting.colorB = lightRig->colorB;
  lighting.directionB = lightRig->directionB;
  lighting.positionB = lightRig->positionB;
  lighting.vectorB = lightRig->vectorB;
  lighting.cameraPosition = cameraPosition;
  lighting.vectorC = lightRig->vectorC;
  lighting.vectorD = lightRig->vectorD;
  return lighting;
}
