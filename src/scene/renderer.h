// The renderer: the one object through which the game draws.
//
// It owns the GPU context, the shader programs, the fixed scene models
// (ground, sky, escape pods, background), the two cameras, the light rig and
// point lights, the view frustum, the debug lines, the rain, the off-screen
// targets and their quads, the web textures, the overlay states with the
// sprite batch and fonts, the UI manager, and the 3D preview objects of the
// pause screen and the shop. The Game creates it, initialises it once with
// the window, calls Update in every playing frame and one frame call per
// frame, and destroys it at shut-down; every pointer it hands out stays
// valid until Shutdown.
//
// Units: pixels for screen sizes, seconds for dt, the system millisecond
// clock (platform::TimeGetTime) for the debug toggles.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/rain_emitter.h"
#include "gfx/camera.h"
#include "gfx/debug_renderer.h"
#include "gfx/direct3d_context.h"
#include "gfx/frustum.h"
#include "gfx/render_texture.h"
#include "gfx/screen_quad.h"
#include "gfx/shader_constants.h"
#include "gfx/shader_set.h"
#include "platform/input_devices.h"
#include "platform/xmath.h"
#include "scene/frame_probe.h"
#include "scene/free_camera.h"
#include "scene/light_rig.h"
#include "scene/previews.h"
#include "ui/sprite_batch.h"
#include "ui/sprite_font.h"
#include "world/game_object.h"

namespace platform {
class Window;
}
class ArenaWorld;
class BarrelFire;
class FireVisual;
class InputState;
class Player;
class UIManager;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False at the first step that must succeed and does not (the device, the
  // shader programs, the UI manager, sprite batch and fonts, the overlay
  // states, the two targets, the preview quad, the rain, the web textures);
  // what was made until then is left for Shutdown. Missing scene and
  // preview meshes are silent: those objects draw nothing.
  bool Initialize(int screenWidth, int screenHeight, platform::Window& window, InputState* input);
  // Safe after a failed Initialize and twice over.
  void Shutdown();

  // Once per drawn playing frame, before the arena's steps: the free camera
  // or the player camera's look, the O / G toggles, the projection from the
  // field-of-view setting, the pistol preview's animation. The pad state and
  // the option only reach the look. The player walks in the steps, and only
  // while the free camera is off.
  void Update(const platform::GamePad::State& padState, InputState& input, float dt, const Player* player,
              int width, int height, bool gamePadControl);
  bool FreeCameraActive() const { return debugCameraActive; }

  // The playing frame: the arena world into the scene target, the
  // brightness pass, the HUD (not with the free camera), then presents. The
  // world's lists are not changed; its bursts and emitters are stepped once
  // after their draw. totalSeconds moves the rain, dt the decoy and the
  // debris; every call moves the fire clock on. True unless a fire draw
  // fails: the frame then ends there and nothing is presented.
  bool RenderGame(const ArenaWorld& world, float totalSeconds, float dt);
  // Every state but Playing: the UI through the brightness pass, then the
  // pause preview (showPausePreview) and the shop's preview (a number other
  // than 0), then presents. Always true: a pass that cannot be drawn is left
  // out of the frame and the frame is still presented. dt (seconds) only
  // moves the hologram preview.
  bool RenderMenus(bool showPausePreview, float dt, int shopPreviewNumber);
  // Draws every UI element once, shown or not, into small targets of the
  // menus' and the HUD's kinds, so their first frames compile no shader
  // code (renderer_warm_up.cpp). Call once the pages are built; leaves the
  // back buffer bound with the full viewport.
  void WarmUpOverlay();
  // One preview window (previews.h gives the table) drawn over the back buffer.
  void RenderPreview(int previewNumber, float dt);
  // The arms' clip by dt, wrapping; the gun follows at the arms' time.
  void AdvancePreviews(float dt);

  // The light rig, the point lights and the camera position of the last
  // playing frame, as every lit draw hands them to its program.
  LightingBuffer SceneLighting() const;

  Direct3DContext* GetContext() { return d3d.get(); }
  UIManager* GetUIManager() { return uiManager.get(); }
  SpriteBatch* GetSpriteBatch() { return spriteBatch.get(); }
  Camera* GetPlayerCamera() { return playerCamera.get(); }

  std::unique_ptr<UIManager> uiManager;
  std::unique_ptr<Direct3DContext> d3d;
  std::unique_ptr<GameObject> ground, sky, escapePods, background;
  std::unique_ptr<ShaderSet> shaders;
  std::unique_ptr<LightRig> lightRig;
  std::unique_ptr<Camera> playerCamera;
  std::unique_ptr<FreeCamera> freeCamera;
  std::unique_ptr<Frustum> frustum;
  glm::vec4 pointA{0.0f}, pointB{0.0f};
  glm::vec4 pointColorA{0.0f}, pointColorB{0.0f};
  xm::mat4 baseWorld{1.0f};
  bool debugCameraActive = false;
  bool debugDrawActive = false;
  uint32_t debugCameraToggleTime = 0, debugDrawToggleTime = 0;
  glm::vec4 cameraPosition{0.0f};
  float fireClock = 0.0f;  // the fire shader's time, 0.01 a frame, back to 0 past 1000
  DebugRenderer debugLines;
  RainEmitter rainEmitter;
  RenderTexture previewTarget, sceneTarget;
  ScreenQuad previewQuad, screenQuad;
  std::shared_ptr<gpu::ShaderResourceView> webbedTexture, webOverlayTexture;
  int32_t screenWidth = 0, screenHeight = 0;
  std::shared_ptr<gpu::BlendState> overlayBlendState;
  std::shared_ptr<gpu::DepthStencilState> overlayDepthState;
  std::shared_ptr<gpu::RasterizerState> overlayRasterizer;
  std::shared_ptr<gpu::BlendState> previewBlendState;
  std::unique_ptr<SpriteBatch> spriteBatch;
  std::unique_ptr<SpriteFont> arialFont, comicSansFont;
  std::unique_ptr<GameObject> pistolPreview, smgPreview, glockPreview, m4Preview, mp5Preview, healthPickupPreview,
      ammoPickupPreview;
  bool previewClipReset = false;
  // The pause preview's arms hold the sub machine gun only while the
  // player does (the Game sets it before each menu frame).
  bool pauseArmsHoldSmg = false;
  const FrameProbe* frameProbe = nullptr;  // set only by the frame benchmark
  // The playing frame's 3D scene is drawn at this share of the picture's
  // width and height (brought into 0.33..1) and stretched by the brightness pass.
  float renderScale = 1.0f;
  // The options the frames read, each 0..1 as the options page's sliders
  // hold it: the game copies its settings in whenever one changes.
  float fieldOfView = 0.0f, sensitivity = 0.0f, brightness = 0.0f;
  std::array<float, kSpinningPreviews> previewSpins{};  // Glock, M4, MP5, health, ammo

 private:
  bool CreateOverlay(int width, int height, InputState* input);
  bool CreateOverlayStates();
  void CreatePreviewObjects(gpu::Device* device);
  bool LoadWebTextures(gpu::Device* device);

  void ToggleDebugModes(const InputState& input);

  // The UI pass: pointer image, then the element list, in one sprite batch.
  void DrawOverlay();
  // The flames of the fires, then the burning player's, facing the player
  // camera; false when a fire's parameters cannot be set.
  bool DrawFires(const std::vector<std::unique_ptr<BarrelFire>>& fires, const Player& player, const xm::mat4& view);
  bool DrawFire(const FireVisual& visual, const glm::vec3& at, const xm::mat4& view);
  void DrawPreviewObjects(const PreviewEntry& entry, float windowAspect, float dt);
  GameObject* PreviewObjectFor(PreviewObject object) const;
  void ResetArmClips();

  bool initialized = false;
};
